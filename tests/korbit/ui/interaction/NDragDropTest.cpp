// Dragging UI elements onto drop targets, driven by pointer input through the headless backend:
// where the element ends up, the order of the notifications, refused drags, lost pointers,
// destroyed elements and targets, and a second pointer on a dragged element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "korbit/ui/interaction/NDrag.h"
#include "korbit/ui/interaction/NDrop.h"

namespace {

using engine::Canvas;
using engine::Node;
using engine::Vector2;
using engine::Vector3;
using korbit::ui::interaction::NDrag;
using korbit::ui::interaction::NDrop;
using Journal = std::vector<std::string>;

// Canvas units: the item below the centre, the target above it with a slot off its centre.
constexpr Vector2 ITEM_AT{0, -300};
constexpr Vector2 TARGET_AT{0, 300};
constexpr Vector2 EMPTY_AT{250, 0};
constexpr Vector3 SLOT_OFFSET{40, 20, 0};

class NDragDropTest : public ::testing::Test {
protected:
    NDragDropTest() {
        CanvasNode = Canvas::Create("Canvas")->GetNode();
        Target = MakeImage("Target", TARGET_AT, {200, 200});
        Drop = Target->AddComponent<NDrop>();
        Node* slot = Target->CreateChild("Slot");
        slot->SetLocalPosition(SLOT_OFFSET);
        Drop->DropContainer = slot;
        Item = MakeImage("Item", ITEM_AT, {100, 100});
        Drag = Item->AddComponent<NDrag>();
        Drag->OnNDragStart.Subscribe(Item, [this](NDrag*) { Log.push_back("Start"); });
        Drag->OnNDrag.Subscribe(Item, [this](NDrag*) { Log.push_back("Drag"); });
        App.Step();
    }

    Node* MakeImage(const std::string& name, Vector2 at, Vector2 size) {
        Node* node = CanvasNode->CreateChild(name);
        node->AddComponent<engine::Image>();
        node->Rect()->Place(at, size);
        return node;
    }

    // The target's answer to a drop: journaled, with whether the drag was still under way.
    void OnDropDo(std::function<void(NDrag*)> then) {
        Drop->OnNDrop.Subscribe(Target, [this, then](NDrop* drop, NDrag* drag) {
            Log.push_back(std::string("Drop") + (drag->IsDragging() ? "(dragging)" : "(ended)"));
            EXPECT_EQ(drop->LastDrag(), drag);
            if (then) then(drag);
        });
    }

    void DragTo(Vector2 canvas, int steps = 3) {
        App.Drag(Canvas::CanvasToScreen(ITEM_AT), Canvas::CanvasToScreen(canvas), steps);
        App.Step();
    }

    bool CatchesHits() const { return Item->GetComponent<engine::CanvasGroup>()->BlocksRaycasts(); }

    engine::Headless App;
    Journal Log;
    Node* CanvasNode = nullptr;
    Node* Target = nullptr;
    Node* Item = nullptr;
    NDrag* Drag = nullptr;
    NDrop* Drop = nullptr;
};

TEST_F(NDragDropTest, AReleaseReturnsTheElementUnlessTheTargetAcceptsIt) {
    struct Case {
        const char* Name;
        Vector2 ReleaseAt;
        bool Accept;
        Journal Expected;
        bool EndsInSlot;
    };
    const Journal dragged{"Start", "Drag", "Drag", "Drag"};
    auto with = [](Journal journal, const char* last) {
        journal.emplace_back(last);
        return journal;
    };
    for (const Case& c :
         {Case{"over no target", EMPTY_AT, true, dragged, false},
          Case{"over a target that does nothing", TARGET_AT, false, with(dragged, "Drop(dragging)"), false},
          Case{"over a target that accepts", TARGET_AT, true, with(dragged, "Drop(dragging)"), true}}) {
        SCOPED_TRACE(c.Name);
        Log.clear();
        Drop->OnNDrop.Clear();
        Item->SetParent(CanvasNode);
        Item->Rect()->Place(ITEM_AT, {100, 100});
        const Vector3 start = Item->Position();
        OnDropDo([&](NDrag* drag) {
            if (c.Accept) drag->AcceptDrop(Drop->DropContainer.Get());
        });

        DragTo(c.ReleaseAt);
        EXPECT_EQ(Log, c.Expected);
        EXPECT_FALSE(Drag->IsDragging());
        EXPECT_TRUE(CatchesHits());
        if (c.EndsInSlot) {
            EXPECT_EQ(Item->Parent(), Drop->DropContainer.Get());
            EXPECT_EQ(Item->LocalPosition(), Vector3());
            EXPECT_EQ(Item->Position(), Target->Position() + SLOT_OFFSET);
        } else {
            EXPECT_EQ(Item->Parent(), CanvasNode);
            EXPECT_EQ(Item->Position(), start);
        }
    }
    // Outside a drag there is nothing to accept.
    Drag->AcceptDrop(CanvasNode);
    EXPECT_EQ(Item->Parent(), Drop->DropContainer.Get());
}

TEST_F(NDragDropTest, TheElementFollowsThePointerOverItsSiblingsAndLetsHitsThrough) {
    OnDropDo(nullptr);
    MakeImage("Later", {300, 300}, {50, 50});
    const int index = Item->SiblingIndex();
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT));
    App.PointerMove(Canvas::CanvasToScreen({100, 0}));
    App.Step();
    EXPECT_TRUE(Drag->IsDragging());
    EXPECT_EQ(Item->SiblingIndex(), index + 1);  // drawn over the later sibling
    EXPECT_FALSE(CatchesHits());
    EXPECT_NEAR(Item->Position().X, 100, 1e-3);
    EXPECT_NEAR(Item->Position().Y, 0, 1e-3);
    EXPECT_EQ(Item->Position().Z, NDrag::DRAG_DEPTH);
    // Released over the target the element covers: its hits are off, so the target is found.
    App.PointerMove(Canvas::CanvasToScreen(TARGET_AT));
    App.PointerUp(Canvas::CanvasToScreen(TARGET_AT));
    App.Step();
    EXPECT_EQ(Log, (Journal{"Start", "Drag", "Drag", "Drop(dragging)"}));
    EXPECT_EQ(Item->SiblingIndex(), index);  // back in its place
}

TEST_F(NDragDropTest, AnElementOfALayoutGroupKeepsItsSlot) {
    // Moved among its siblings it would make the group rearrange them under the pointer.
    Node* row = MakeImage("Row", {0, -300}, {600, 100});
    row->AddComponent<engine::LinearLayoutGroup>(engine::LayoutAxis::Horizontal);
    Item->SetParent(row);
    MakeImage("Second", {}, {100, 100})->SetParent(row);
    App.Step();
    const Vector3 start = Item->Position();
    const Vector3 second = row->FindChild("Second")->Position();
    App.PointerDown(Canvas::CanvasToScreen(start.XY()));
    App.PointerMove(Canvas::CanvasToScreen({0, 200}));
    App.Step();
    EXPECT_EQ(Item->SiblingIndex(), 0);
    EXPECT_EQ(row->FindChild("Second")->Position(), second);
    EXPECT_NEAR(Item->Position().Y, 200, 1e-3);
    App.PointerUp(Canvas::CanvasToScreen({0, 200}));
    App.Step();
    EXPECT_EQ(Item->Position(), start);
}

TEST_F(NDragDropTest, ARefusedDragNeitherMovesNorNotifiesNorDrops) {
    OnDropDo(nullptr);
    Drag->AllowDrag = false;
    const Vector3 start = Item->Position();
    DragTo(TARGET_AT);
    EXPECT_EQ(Log, Journal{});
    EXPECT_EQ(Item->Position(), start);

    // Refused moves of a drag under way are ignored; its end still returns the element.
    Drag->AllowDrag = true;
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT));
    App.PointerMove(Canvas::CanvasToScreen({0, 0}));
    App.Step();
    Drag->AllowDrag = false;
    App.PointerMove(Canvas::CanvasToScreen(EMPTY_AT));
    App.PointerUp(Canvas::CanvasToScreen(EMPTY_AT));
    App.Step();
    EXPECT_EQ(Log, (Journal{"Start", "Drag"}));
    EXPECT_EQ(Item->Position(), start);
    EXPECT_TRUE(CatchesHits());
}

TEST_F(NDragDropTest, APointerTakenAwayEndsTheDragWithoutADrop) {
    // The window lost the focus, or the system took the touch, over the target.
    OnDropDo(nullptr);
    const Vector3 start = Item->Position();
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT));
    App.PointerMove(Canvas::CanvasToScreen(TARGET_AT));
    App.Step();
    App.PointerCancel(Canvas::CanvasToScreen(TARGET_AT));
    App.Step();
    EXPECT_EQ(Log, (Journal{"Start", "Drag"}));
    EXPECT_FALSE(Drag->IsDragging());
    EXPECT_EQ(Item->Position(), start);
    EXPECT_TRUE(CatchesHits());
}

TEST_F(NDragDropTest, AnElementLeftWhereThePointerWentCanBeDraggedAgain) {
    Drag->OnNDragStart.Subscribe(Item, [](NDrag* drag) { drag->OnCancel = false; });
    DragTo(EMPTY_AT);
    EXPECT_NEAR(Item->Position().X, EMPTY_AT.X, 1e-3);
    EXPECT_FALSE(Drag->IsDragging());
    EXPECT_TRUE(CatchesHits());

    Log.clear();
    App.Drag(Canvas::CanvasToScreen(EMPTY_AT), Canvas::CanvasToScreen({-200, 0}), 2);
    App.Step();
    EXPECT_EQ(Log, (Journal{"Start", "Drag", "Drag"}));
    EXPECT_NEAR(Item->Position().X, -200, 1e-3);
}

TEST_F(NDragDropTest, DestroyedElementsAndTargetsEndTheDragQuietly) {
    OnDropDo(nullptr);
    // The element destroyed in the middle of its drag: the release over the target reports
    // nothing.
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT));
    App.PointerMove(Canvas::CanvasToScreen({0, 0}));
    App.Step();
    Item->Destroy();
    App.PointerMove(Canvas::CanvasToScreen(TARGET_AT));
    App.PointerUp(Canvas::CanvasToScreen(TARGET_AT));
    App.Step();
    App.Step();
    EXPECT_EQ(Log, (Journal{"Start", "Drag"}));

    // A target that consumes what is dropped on it, during the drop.
    Item = MakeImage("Item", ITEM_AT, {100, 100});
    Drag = Item->AddComponent<NDrag>();
    Drop->OnNDrop.Clear();
    OnDropDo([](NDrag* drag) { drag->GetNode()->Destroy(); });
    Log.clear();
    App.Step();
    DragTo(TARGET_AT);
    App.Step();
    EXPECT_EQ(Log, Journal{"Drop(dragging)"});
    EXPECT_EQ(CanvasNode->FindChild("Item"), nullptr);

    // The target destroyed in the middle of a drag: the element returns.
    Item = MakeImage("Item", ITEM_AT, {100, 100});
    Drag = Item->AddComponent<NDrag>();
    App.Step();
    const Vector3 start = Item->Position();
    Log.clear();
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT));
    App.PointerMove(Canvas::CanvasToScreen({0, 0}));
    App.Step();
    Target->Destroy();
    App.Step();
    App.PointerMove(Canvas::CanvasToScreen(TARGET_AT));
    App.PointerUp(Canvas::CanvasToScreen(TARGET_AT));
    App.Step();
    EXPECT_EQ(Log, Journal{});
    EXPECT_EQ(Item->Position(), start);
    EXPECT_TRUE(CatchesHits());
}

TEST_F(NDragDropTest, RemovingTheDragComponentMidDragGivesTheElementBack) {
    const Vector3 start = Item->Position();
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT));
    App.PointerMove(Canvas::CanvasToScreen({0, 0}));
    App.Step();
    Drag->Destroy();
    App.Step();
    EXPECT_EQ(Item->Position(), start);
    EXPECT_TRUE(CatchesHits());
    App.PointerUp(Canvas::CanvasToScreen({0, 0}));
    App.Step();
}

TEST_F(NDragDropTest, OnlyThePointerThatStartedTheDragMovesAndDropsTheElement) {
    OnDropDo(nullptr);
    // Both fingers press the element before either moves, so both start a drag on it.
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT), 0);
    App.PointerDown(Canvas::CanvasToScreen(ITEM_AT + Vector2{20, 0}), 1);
    App.PointerMove(Canvas::CanvasToScreen({-100, 0}), 0);
    App.PointerMove(Canvas::CanvasToScreen({200, -100}), 1);
    App.Step();
    EXPECT_NEAR(Item->Position().X, -100, 1e-3);
    // The second finger lifts over the target: no drop, the drag goes on.
    App.PointerMove(Canvas::CanvasToScreen(TARGET_AT), 1);
    App.PointerUp(Canvas::CanvasToScreen(TARGET_AT), 1);
    App.Step();
    EXPECT_TRUE(Drag->IsDragging());
    EXPECT_NEAR(Item->Position().X, -100, 1e-3);
    App.PointerMove(Canvas::CanvasToScreen(TARGET_AT), 0);
    App.PointerUp(Canvas::CanvasToScreen(TARGET_AT), 0);
    App.Step();
    EXPECT_EQ(Log, (Journal{"Start", "Drag", "Drag", "Drop(dragging)"}));
    EXPECT_FALSE(Drag->IsDragging());
}

}  // namespace
