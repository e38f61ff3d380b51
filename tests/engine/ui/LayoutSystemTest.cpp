// The layout step: each group is laid out once in a frame where something it depends on changed,
// and not at all otherwise (presses included); parents before children; and a press right after a
// layout change hits the new geometry.
#include "engine/input/PointerEvents.h"

#include <algorithm>
#include <functional>
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class CountingRow : public LinearLayoutGroup {
public:
    CountingRow(Journal* journal) : _journal(journal) {}
    void Arrange() override {
        _journal->push_back(GetNode()->Name() + ".Arrange");
        LinearLayoutGroup::Arrange();
    }

private:
    Journal* _journal;
};

class ClickJournal : public Component, public IPointerClickHandler {
public:
    explicit ClickJournal(Journal* journal) : _journal(journal) {}
    void OnPointerClick(const PointerEvent&) override { _journal->push_back(GetNode()->Name() + ".Click"); }

private:
    Journal* _journal;
};

class LayoutSystemTest : public EngineTest {
protected:
    LayoutSystemTest() { CanvasNode = Canvas::Create("Canvas")->GetNode(); }

    // A 400x100 row at the canvas centre, children from its left edge, 10 apart.
    CountingRow* MakeRow(const std::string& name, Node* parent) {
        Node* node = parent->CreateChild(name);
        auto* row = node->AddComponent<CountingRow>(&Log);
        node->Rect()->Place({0, 0}, {400, 100});
        row->SetChildAlignment(TextAlignment::MiddleLeft);
        row->SetSpacing(10);
        return row;
    }
    Node* MakeCell(const std::string& name, Node* parent, Vector2 size = {100, 100}) {
        Node* node = parent->CreateChild(name);
        node->AddComponent<Image>();
        node->Rect()->Place({0, 0}, size);
        node->AddComponent<ClickJournal>(&Log);
        return node;
    }
    // What the next frame lays out.
    Journal StepAndTake() {
        Log.clear();
        App.Step();
        Journal taken;
        taken.swap(Log);
        return taken;
    }

    Node* CanvasNode = nullptr;
};

TEST_F(LayoutSystemTest, OnlyWhatChangedIsLaidOutOncePerFrame) {
    CountingRow* a = MakeRow("A", CanvasNode);
    CountingRow* b = MakeRow("B", CanvasNode);
    Node* cell = MakeCell("Cell", a->GetNode());
    MakeCell("Other", b->GetNode());
    EXPECT_EQ(StepAndTake(), (Journal{"A.Arrange", "B.Arrange"}));
    EXPECT_EQ(StepAndTake(), Journal{});

    // Each kind of change lays out the group it concerns, once, and the other one not at all.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a setting", [&] { a->SetSpacing(20); }},
        {"a child added", [&] { MakeCell("Added", a->GetNode()); }},
        {"a child hidden", [&] { cell->SetActive(false); }},
        {"a child shown", [&] { cell->SetActive(true); }},
        {"a child resized",
         [&] {
             cell->Rect()->SetSizeDelta({50, 50});
         }},
        {"a child moved among its siblings", [&] { cell->SetAsLastSibling(); }},
        {"a child destroyed", [&] { a->GetNode()->FindChild("Added")->Destroy(); }},
        {"the group resized",
         [&] {
             a->GetNode()->Rect()->SetSizeDelta({500, 100});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(StepAndTake(), Journal{"A.Arrange"}) << what;
        EXPECT_EQ(StepAndTake(), Journal{}) << what;
    }

    // Presses lay nothing out.
    App.PressScreen(Canvas::CanvasToScreen({0, 0}));
    App.PressScreen(Canvas::CanvasToScreen({0, 0}));
    App.Step();
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "A.Arrange"), 0);
}

TEST_F(LayoutSystemTest, ParentsAreLaidOutBeforeTheGroupsTheyResize) {
    CountingRow* outer = MakeRow("Outer", CanvasNode);
    outer->SetControlChildWidth(true);
    CountingRow* inner = MakeRow("Inner", outer->GetNode());
    Node* cell = MakeCell("Cell", inner->GetNode());
    CountingRow* sibling = MakeRow("Sibling", outer->GetNode());
    (void)sibling;
    EXPECT_EQ(StepAndTake(), (Journal{"Outer.Arrange", "Inner.Arrange", "Sibling.Arrange"}));
    // The outer row shares its 400 units: each inner row is 195 wide, its cell at its left edge.
    EXPECT_EQ(inner->GetNode()->Rect()->Size(), (Vector2{195, 100}));
    EXPECT_EQ(cell->LocalPosition(), (Vector3{-47.5f, 0, 0}));

    // Resizing the outer row reaches the inner rows in the same frame (nothing marks them: their
    // rectangles changed).
    outer->GetNode()->Rect()->SetSizeDelta({610, 100});
    EXPECT_EQ(StepAndTake(), (Journal{"Outer.Arrange", "Inner.Arrange", "Sibling.Arrange"}));
    EXPECT_EQ(cell->LocalPosition(), (Vector3{-100, 0, 0}));
}

TEST_F(LayoutSystemTest, APressRightAfterALayoutChangeHitsTheNewGeometry) {
    CountingRow* row = MakeRow("Row", CanvasNode);
    Node* first = MakeCell("First", row->GetNode());
    MakeCell("Second", row->GetNode());
    App.Step();
    const Vector2 firstSlot = Canvas::CanvasToScreen({-150, 0});
    const Vector2 secondSlot = Canvas::CanvasToScreen({-40, 0});

    // Hidden in the same frame as the press: the second cell moves into the first slot before the
    // press is tested, and the slot it left is empty.
    first->SetActive(false);
    App.PressScreen(firstSlot);
    App.PressScreen(secondSlot);
    Log.clear();
    App.Step();
    EXPECT_EQ(Log, (Journal{"Row.Arrange", "Second.Click"}));

    // A setting changed by game code between frames is seen by the next press too.
    row->SetChildAlignment(TextAlignment::MiddleRight);
    App.PressScreen(Canvas::CanvasToScreen({150, 0}));
    Log.clear();
    App.Step();
    EXPECT_EQ(Log, (Journal{"Row.Arrange", "Second.Click"}));
}

}  // namespace
}  // namespace engine::testing
