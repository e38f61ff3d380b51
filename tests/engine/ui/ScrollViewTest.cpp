// The scrolling area: content dragged and turned by the wheel within its ends, items outside the
// area neither drawn nor hit, a drag that does not click the item it started on, a release that
// glides to the end, and content that shrinks pulled back into place.
#include "engine/ui/ScrollView.h"

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

// A 400x300 area at the canvas centre whose content is a column of six 400x100 items: the
// content reaches 300 units below the area, so the content's offset runs from 0 to 300.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        Node* canvas = Canvas::Create("Canvas")->GetNode();
        Node* area = canvas->CreateChild("Area");
        area->AddComponent<Image>();  // the area catches drags between items too
        area->Rect()->Place({0, 0}, {400, 300});
        View = area->AddComponent<ScrollView>();
        View->Inertia = false;
        Content = area->CreateChild("Content");
        Content->AddComponent<LinearLayoutGroup>(LayoutAxis::Vertical);
        Content->Rect()->Place({0, 0}, {400, 300});
        View->Content = Content;
        for (int i = 0; i < 6; ++i) {
            const std::string name = "Item" + std::to_string(i);
            Node* item = Content->CreateChild(name);
            item->AddComponent<Image>();
            item->Rect()->Place({0, 0}, {400, 100});
            item->AddComponent<Button>()->OnClick.Subscribe(item,
                                                            [this, name] { Log.push_back(name + ".Click"); });
        }
        App.Step();
    }

    void DragCanvas(Vector2 from, Vector2 to) {
        App.Drag(Canvas::CanvasToScreen(from), Canvas::CanvasToScreen(to));
        App.Step();
    }
    void PressCanvas(Vector2 at) {
        App.PressScreen(Canvas::CanvasToScreen(at));
        App.Step();
    }
    void Wheel(Vector2 at, Vector2 notches) {
        App.Scroll(Canvas::CanvasToScreen(at), notches);
        App.Step();
    }

    ScrollView* View = nullptr;
    Node* Content = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentWithinItsEnds) {
    EXPECT_EQ(View->OffsetRange(), (Rect{0, 0, 0, 300}));
    DragCanvas({0, -100}, {0, 20});
    EXPECT_EQ(View->Offset(), (Vector2{0, 120}));
    DragCanvas({0, -100}, {0, 900});  // far past the end
    EXPECT_EQ(View->Offset(), (Vector2{0, 300}));
    DragCanvas({0, 100}, {0, -900});  // far past the start
    EXPECT_EQ(View->Offset(), (Vector2{0, 0}));
    DragCanvas({-100, 0}, {100, 0});  // a column does not move sideways
    EXPECT_EQ(View->Offset(), (Vector2{0, 0}));
    EXPECT_TRUE(Log.empty()) << "a drag clicks nothing";
}

TEST_F(ScrollViewTest, ItemsOutsideTheAreaAreClippedAndNotHit) {
    PressCanvas({0, -200});  // Item3 lies there, below the area
    EXPECT_TRUE(Log.empty());
    DragCanvas({0, -100}, {0, 900});
    PressCanvas({0, 100});  // scrolled up into the area's top
    PressCanvas({0, 200});  // Item2, now above the area
    EXPECT_EQ(Log, (Journal{"Item3.Click"}));
    // The items' pictures are cut to the area (window pixels, y down) as well.
    size_t clipped = 0;
    for (const DrawItem& item : App.LastDrawList().Items) {
        if (!item.Clipped) continue;
        EXPECT_EQ(item.Clip, (Rect{160, 490, 400, 300}));
        ++clipped;
    }
    EXPECT_GE(clipped, 3u);
}

TEST_F(ScrollViewTest, TheWheelScrollsByStepsAndStopsAtTheEnds) {
    Wheel({0, 0}, {0, -1});  // towards the user: further down the list
    EXPECT_EQ(View->Offset(), (Vector2{0, 80}));
    Wheel({0, 0}, {0, -10});
    EXPECT_EQ(View->Offset(), (Vector2{0, 300}));
    Wheel({0, 0}, {0, 1});
    EXPECT_EQ(View->Offset(), (Vector2{0, 220}));
    Wheel({0, 400}, {0, 5});  // not over the area
    EXPECT_EQ(View->Offset(), (Vector2{0, 220}));

    // A row turns with the ordinary wheel: towards the user moves on to the right.
    View->SetOffset({0, 0});
    Content->GetComponent<LinearLayoutGroup>()->SetAxis(LayoutAxis::Horizontal);
    View->Vertical = false;
    View->Horizontal = true;
    App.Step();
    EXPECT_EQ(View->OffsetRange(), (Rect{-2000, 0, 2000, 0}));
    Wheel({0, 0}, {0, -2});
    EXPECT_EQ(View->Offset(), (Vector2{-160, 0}));
    Wheel({0, 0}, {1, 0});
    EXPECT_EQ(View->Offset(), (Vector2{-240, 0}));
}

TEST_F(ScrollViewTest, AReleaseWhileMovingGlidesToTheEnd) {
    View->Inertia = true;
    const Vector2 start = Canvas::CanvasToScreen({0, -100});
    App.PointerDown(start);
    App.Step();
    for (int i = 1; i <= 3; ++i) {
        App.PointerMove(start + Vector2{0, 20.0f * static_cast<float>(i)});
        App.Step();
    }
    App.PointerUp(start + Vector2{0, 60});
    App.Step();
    const float released = View->Offset().Y;
    EXPECT_GT(View->Velocity().Y, 0);
    App.Step();
    EXPECT_GT(View->Offset().Y, released) << "the content glides on after the release";
    App.Advance(5);
    EXPECT_EQ(View->Offset(), (Vector2{0, 300}));
    EXPECT_EQ(View->Velocity(), (Vector2{0, 0}));

    // A press catches a gliding list.
    DragCanvas({0, 100}, {0, 80});
    EXPECT_NE(View->Velocity(), (Vector2{0, 0}));
    PressCanvas({0, 0});
    const float caught = View->Offset().Y;
    App.Advance(0.5);
    EXPECT_EQ(View->Offset().Y, caught);
}

TEST_F(ScrollViewTest, ContentThatShrinksIsPulledBackWithinTheEnds) {
    DragCanvas({0, -100}, {0, 900});
    for (int i = 2; i < 6; ++i) Content->Child(static_cast<size_t>(i))->Destroy();
    App.Step();
    App.Step();
    EXPECT_EQ(View->Offset(), (Vector2{0, 0}));
    EXPECT_EQ(View->OffsetRange(), (Rect{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine::testing
