// Input dispatch: UI over the world, hits through canvas groups and interactable flags, the
// topmost collider, keys, raw touches, and drag and drop.
#include <functional>

#include "engine/input/Input.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

// Shares one camera and one canvas among the tests. Handlers append names to Log, and a test
// queues pointer or key input through App, runs App.Step() to have it handled, then compares the
// whole journal, so a missing, extra or misordered event fails.
class InputTest : public EngineTest {
protected:
    InputTest() {
        Node* camera = Node::Create("Camera");
        // The camera looks from z -10, so a smaller z is nearer: a card at z -4 lies in front of
        // one at z -1. The depth cases rely on this.
        camera->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->Size = 8;  // 16 units high, 9 wide
        CanvasNode = Canvas::Create("Canvas")->GetNode();
    }

    // A button of the given canvas rectangle, journaling its clicks.
    Button* MakeButton(const std::string& name, Node* parent, Vector2 at, Vector2 size) {
        Node* node = parent->CreateChild(name);
        // A fresh child is a plain node without a rectangle, so a UI component has to go on before
        // Rect() is used. The image is also what catches the hits for the button.
        node->AddComponent<Image>();
        node->Rect()->Place(at, size);
        auto* button = node->AddComponent<Button>();
        // The name is captured by copy because the handler runs long after the argument is gone.
        // The node is passed as the subscription's owner.
        button->OnClick.Subscribe(node, [this, name] { Log.push_back(name + ".Click"); });
        return button;
    }

    // A world card with a collider and a sprite of the given order at depth z.
    Node* MakeCard(const std::string& name, Vector2 at, float z, int order) {
        Node* node = Node::Create(name);
        node->SetPosition({at.X, at.Y, z});
        // Two by three units around the node: a card at x 0.5 covers x from -0.5 to 1.5, and one
        // at y 0 covers y from -1.5 to 1.5.
        node->AddComponent<BoxCollider2D>()->Size = {2, 3};
        node->GetComponent<BoxCollider2D>()->OnPress.Subscribe(
            node, [this, name] { Log.push_back(name + ".Press"); });
        // The sprite sits on a child, not beside the collider, so the sorting order cases pass
        // only if a collider is ranked by what is drawn beneath its node.
        auto* front = node->CreateChild("Front")->AddComponent<SpriteRenderer>();
        front->SetSortingOrder(order);
        return node;
    }

    // Takes canvas units with the origin at the centre of the canvas. It only queues the press;
    // the click shows in Log after the next App.Step().
    void PressCanvas(Vector2 canvas) { App.PressScreen(Canvas::CanvasToScreen(canvas)); }

    Node* CanvasNode = nullptr;
    std::vector<int> Clicks;
};

TEST_F(InputTest, UiTakesThePressBeforeTheWorld) {
    MakeCard("Card", {0, 0}, 0, 0);
    MakeButton("Button", CanvasNode, {0, 0}, {200, 100});
    // The centre lies on both the card and the button, and only the button may journal it.
    PressCanvas({0, 0});
    App.Step();
    EXPECT_EQ(Log, (Journal{"Button.Click"}));
    PressCanvas({0, 300});  // no UI there; the card (3 units high = 240 canvas units) is below
    App.Step();
    // World y 1 is 80 canvas units above the centre: past the button's half height of 50, yet
    // within the card's half height of 1.5 units. Log was not cleared, so the journal also shows
    // that the press at 300 added nothing.
    App.PressWorld({0, 1});
    App.Step();
    EXPECT_EQ(Log, (Journal{"Button.Click", "Card.Press"}));
}

TEST_F(InputTest, CanvasGroupsDecideWhatCatchesHits) {
    // A panel over a button: the panel's image is a raycast target covering the button.
    MakeButton("Below", CanvasNode, {0, 0}, {200, 100});
    Node* panel = CanvasNode->CreateChild("Panel");
    panel->AddComponent<Image>();
    panel->Rect()->Place({0, 0}, {400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    // Inner lies within the panel, so the group governs it together with the panel's own image.
    Button* inner = MakeButton("Inner", panel, {0, 0}, {100, 50});

    struct Case {
        bool Blocks, Interactable;
        const char* Expected;
    };
    // Blocking and interactable, the topmost button clicks. Blocking only, the panel still takes
    // the hit but Inner may not click, so nothing is journaled. Not blocking, the hit passes
    // through the panel and Inner alike and reaches Below.
    for (const Case c :
         {Case{true, true, "Inner.Click"}, Case{true, false, ""}, Case{false, true, "Below.Click"}}) {
        group->SetBlocksRaycasts(c.Blocks);
        group->Interactable = c.Interactable;
        Log.clear();
        PressCanvas({0, 0});
        App.Step();
        // An empty Expected stands for an empty journal. Journal{""} would be a journal of one
        // empty entry and would never match.
        EXPECT_EQ(Log, c.Expected[0] ? Journal{c.Expected} : Journal{}) << c.Blocks << c.Interactable;
    }
    // A button that cannot be used still hides what lies beneath.
    group->SetBlocksRaycasts(true);
    // The last case left blocking off. With the group fully open again, the button's own flag is
    // the only thing that can stop the click.
    group->Interactable = true;
    inner->SetInteractable(false);
    Log.clear();
    PressCanvas({0, 0});
    App.Step();
    EXPECT_EQ(Log, Journal{});
}

TEST_F(InputTest, LaterSiblingsAreHitFirstAndMasksClipHits) {
    MakeButton("First", CanvasNode, {0, 0}, {200, 200});
    // First covers x from -100 to 100 and Second from -50 to 150, so the press at 0 is on both and
    // only the sibling order decides.
    MakeButton("Second", CanvasNode, {50, 0}, {200, 200});
    PressCanvas({0, 0});
    App.Step();
    EXPECT_EQ(Log, Journal{"Second.Click"});

    Node* window = CanvasNode->CreateChild("Window");
    window->AddComponent<RectMask>();
    window->Rect()->Place({0, -400}, {100, 100});
    // The button reaches 150 units to each side of the window's centre but the mask only 50, so a
    // press at x 120 is on the button and still clipped. Two presses must therefore give one
    // click.
    MakeButton("Clipped", window, {0, 0}, {300, 300});
    Log.clear();
    PressCanvas({0, -400});
    PressCanvas({120, -400});  // on the button, outside its mask
    App.Step();
    EXPECT_EQ(Log, Journal{"Clipped.Click"});
}

TEST_F(InputTest, APressAfterAnyChangeOfTheUiHitsWhatIsThereNow) {
    // The hit list is kept between presses: every case first presses once (so the list of the
    // previous state is kept), changes the UI, then presses where the change shows.
    MakeButton("Floor", CanvasNode, {0, 0}, {100, 50});  // beneath everything at the centre
    // Made after Floor, so it wins the centre while it is there. A Floor click in the cases tells
    // that Below has left or is hidden.
    Button* below = MakeButton("Below", CanvasNode, {0, 0}, {200, 100});
    Node* popup = CanvasNode->CreateChild("Popup");
    popup->AddComponent<Image>();
    popup->Rect()->Place({0, 0}, {400, 400});
    MakeButton("Ok", popup, {0, 0}, {100, 50});
    popup->SetActive(false);
    Node* holder = CanvasNode->CreateChild("Holder");  // a plain node, no rectangle
    MakeButton("UnderCover", CanvasNode, {0, -300}, {100, 50});
    Node* cover = CanvasNode->CreateChild("Cover");
    auto* coverImage = cover->AddComponent<Image>();
    // Off at the start, so UnderCover can be reached until a case turns the target on.
    coverImage->SetRaycastTarget(false);
    cover->Rect()->Place({0, -300}, {200, 100});
    // A second canvas of the same sorting order, created later and thus in front. Overlay is made
    // before Back, so a click on Overlay shows that the canvases are compared before the buttons
    // in them.
    Canvas* front = Canvas::Create("Front");
    MakeButton("Overlay", front->GetNode(), {0, 300}, {100, 50});
    MakeButton("Back", CanvasNode, {0, 300}, {100, 50});
    Node* window = CanvasNode->CreateChild("Window");
    window->AddComponent<RectMask>();
    window->Rect()->Place({-250, -500}, {100, 100});
    MakeButton("Clipped", window, {0, 0}, {300, 300});

    struct Case {
        const char* Change;
        std::function<void()> Apply;
        Vector2 At;
        const char* Expected;  // "" for a press that clicks nothing
    };
    Node* moved = below->GetNode();
    // The cases build on one another: each starts from the state the previous one left, so they
    // can't be reordered or taken out singly. Those with an empty Apply press a second place after
    // the change made before them.
    const Case cases[] = {
        {"popup opened", [&] { popup->SetActive(true); }, {0, 0}, "Ok.Click"},
        {"popup closed", [&] { popup->SetActive(false); }, {0, 0}, "Below.Click"},
        {"button disabled", [&] { below->SetInteractable(false); }, {0, 0}, ""},
        {"button enabled", [&] { below->SetInteractable(true); }, {0, 0}, "Below.Click"},
        {"node moved",
         [&] {
             // Below leaves the centre altogether. The next case presses the centre without a
             // further change and must find Floor.
             moved->Rect()->SetAnchoredPosition({0, -500});
         },
         {0, -500},
         "Below.Click"},
        {"node moved away", [] {}, {0, 0}, "Floor.Click"},
        {"node resized",
         [&] {
             // Still centred at y -500, a height of 1100 makes Below span -1050 to 50, so it
             // covers the canvas centre again.
             moved->Rect()->SetSizeDelta({200, 1100});
         },
         {0, 0},
         "Below.Click"},
        {"moved under a plain node", [&] { moved->SetParent(holder, false); }, {0, 0}, "Below.Click"},
        {"plain parent moved",
         [&] {
             // Holder has no rectangle of its own, yet moving it carries Below to x 500 to 700.
             // The kept hit list must notice moves of such plain ancestors too.
             holder->SetLocalPosition({600, 0, 0});
         },
         {0, 0},
         "Floor.Click"},
        {"plain parent back",
         [&] {
             holder->SetLocalPosition({0, 0});
         },
         {0, 0},
         "Below.Click"},
        {"plain parent hidden", [&] { holder->SetActive(false); }, {0, 0}, "Floor.Click"},
        {"raycast target on", [&] { coverImage->SetRaycastTarget(true); }, {0, -300}, ""},
        {"raycast target off", [&] { coverImage->SetRaycastTarget(false); }, {0, -300}, "UnderCover.Click"},
        {"raycast target on again", [&] { coverImage->SetRaycastTarget(true); }, {0, -300}, ""},
        {"graphic disabled", [&] { coverImage->SetEnabled(false); }, {0, -300}, "UnderCover.Click"},
        {"graphic enabled", [&] { coverImage->SetEnabled(true); }, {0, -300}, ""},
        {"graphic destroyed", [&] { coverImage->Destroy(); }, {0, -300}, "UnderCover.Click"},
        {"graphic added",
         [&] { cover->CreateChild("Patch")->AddComponent<Image>()->GetNode()->Rect()->Stretch(); },
         {0, -300},
         ""},
        {"inside a mask", [] {}, {-250, -520}, "Clipped.Click"},
        {"mask moved",
         [&] {
             // The mask now spans y -650 to -550, which leaves out the press at -520. The button,
             // 300 high, still covers that point, so only the clip can refuse it.
             window->Rect()->SetAnchoredPosition({-250, -600});
         },
         {-250, -520},
         ""},
        {"canvas in front", [] {}, {0, 300}, "Overlay.Click"},
        {"canvas sent back", [&] { front->SetSortingOrder(-1); }, {0, 300}, "Back.Click"},
        {"moved to the back canvas",
         [&] { moved->SetParent(front->GetNode(), false); },
         {0, 0},
         "Floor.Click"},
        {"moved up front",
         [&] {
             // Attached anew, Below becomes the last child and lies over Back. At y 300 with its
             // height of 1100 it covers -250 to 850. The next case sends it to the front of the
             // child list, which puts it behind Back.
             moved->SetParent(CanvasNode, false);
             moved->Rect()->SetAnchoredPosition({0, 300});
         },
         {0, 300},
         "Below.Click"},
        {"sent behind its sibling", [&] { moved->SetAsFirstSibling(); }, {0, 300}, "Back.Click"},
    };
    for (const Case& c : cases) {
        // This press makes the hit list exist for the old state; without it a change would meet no
        // kept list and the case would prove nothing. Its own click is dropped by the Log.clear()
        // below.
        PressCanvas({0, 0});
        App.Step();
        c.Apply();
        Log.clear();
        PressCanvas(c.At);
        App.Step();
        EXPECT_EQ(Log, c.Expected[0] ? Journal{c.Expected} : Journal{}) << c.Change;
    }
}

TEST_F(InputTest, APressAfterAHandlerChangedTheUiInTheSameFrameHitsTheNewUi) {
    // The first press opens a popup over the button; the second, in the same frame, meets it.
    Button* open = MakeButton("Open", CanvasNode, {0, 0}, {200, 100});
    Node* popup = CanvasNode->CreateChild("Popup");
    popup->AddComponent<Image>();
    popup->Rect()->Place({0, 0}, {400, 400});
    MakeButton("Ok", popup, {0, 0}, {100, 50});
    popup->SetActive(false);
    // The owner of this subscription is the popup, which is inactive when Open is clicked; the
    // handler runs all the same.
    open->OnClick.Subscribe(popup, [popup] { popup->SetActive(true); });
    PressCanvas({0, 0});
    // Both presses are queued before the one Step. If their targets were looked up together
    // beforehand, the second would journal Open.Click again instead of Ok.Click.
    PressCanvas({0, 0});
    App.Step();
    EXPECT_EQ(Log, (Journal{"Open.Click", "Ok.Click"}));
}

TEST_F(InputTest, OnlyTheTopmostColliderIsPressed) {
    struct Case {
        int OrderA;
        float DepthA;
        int OrderB;
        float DepthB;
        const char* Expected;
    };
    // Sorting order first, then the nearer depth, then the later in tree order.
    for (const Case c : {Case{2, 0, 1, 0, "A.Press"}, Case{0, -1, 0, -4, "B.Press"},
                         Case{0, -4, 0, -1, "A.Press"}, Case{0, 0, 0, 0, "B.Press"}}) {
        // A is made before B in each round, so in the case where all is equal B wins as the later
        // in the tree. A covers x from -1 to 1 and B from -0.5 to 1.5, which puts the press at
        // 0.25 on both.
        Node* a = MakeCard("A", {0, 0}, c.DepthA, c.OrderA);
        Node* b = MakeCard("B", {0.5f, 0}, c.DepthB, c.OrderB);
        Log.clear();
        App.PressWorld({0.25f, 0});
        App.Step();
        EXPECT_EQ(Log, Journal{c.Expected});
        a->Destroy();
        b->Destroy();
        // Destroy only marks the nodes; this step lets them go before the next round makes new
        // cards at the same places.
        App.Step();
    }
    // Three under the point: the one in the middle of the list beats those before and after it.
    MakeCard("A", {0, 0}, 0, 0);
    MakeCard("B", {0.5f, 0}, 0, 2);
    // C is nearer than B but has the lower sorting order, 1 against 2, so depth must not outweigh
    // order here.
    MakeCard("C", {0.25f, 0}, -1, 1);
    Log.clear();
    App.PressWorld({0.25f, 0});
    App.Step();
    EXPECT_EQ(Log, Journal{"B.Press"});
}

// The mouse over the window without a press: enter and exit follow the topmost collider under it,
// whether the pointer moves, the collider moves under a still pointer, UI comes over it or the
// mouse leaves the window; hovering presses nothing and makes no touch.
TEST_F(InputTest, HoverEntersAndExitsTheTopmostCollider) {
    Node* a = MakeCard("A", {-1, 0}, 0, 0);    // x from -2 to 0
    Node* b = MakeCard("B", {0.5f, 0}, 0, 1);  // x from -0.5 to 1.5, drawn over A
    for (Node* node : {a, b}) {
        auto* collider = node->GetComponent<BoxCollider2D>();
        const std::string name = node->Name();
        collider->OnPointerEnter.Subscribe(node, [this, name] { Log.push_back(name + ".Enter"); });
        collider->OnPointerExit.Subscribe(node, [this, name] { Log.push_back(name + ".Exit"); });
    }
    // Runs one action and a frame and returns a copy of what was journaled, so each expectation
    // sees only the events of its own step.
    const auto step = [this](const std::function<void()>& act) {
        Log.clear();
        act();
        App.Step();
        return Log;
    };
    // At x -1.5 only A is under the pointer, as B begins at -0.5.
    EXPECT_EQ(step([&] { App.HoverWorld({-1.5f, 0}); }), (Journal{"A.Enter"}));
    EXPECT_EQ(Input::TouchCount(), 0u);
    EXPECT_TRUE(a->GetComponent<BoxCollider2D>()->Hovered());
    EXPECT_EQ(step([&] { App.HoverWorld({-1.4f, 0.2f}); }), Journal{}) << "still over A";
    // At x -0.2 the pointer is over both cards and B has the higher order. The exit of the old
    // card is journaled before the enter of the new one.
    EXPECT_EQ(step([&] { App.HoverWorld({-0.2f, 0}); }), (Journal{"A.Exit", "B.Enter"})) << "B is on top";
    EXPECT_FALSE(a->GetComponent<BoxCollider2D>()->Hovered());
    // The pointer stays at -0.2 while B goes to x 3 to 5, so the hover has to be looked up each
    // frame and not only when the mouse moves.
    EXPECT_EQ(step([&] { b->SetPosition({4, 0, 0}); }), (Journal{"B.Exit", "A.Enter"})) << "B moved away";
    // The button fills the whole 720 by 1280 canvas, so no world point in view stays uncovered.
    Button* cover = MakeButton("Cover", CanvasNode, {0, 0}, {720, 1280});
    EXPECT_EQ(step([] {}), (Journal{"A.Exit"})) << "UI over the world";
    EXPECT_EQ(step([&] {
                  cover->GetNode()->Destroy();
                  // An extra frame for the destruction to take effect; the journal of this step
                  // covers both frames.
                  App.Step();
              }),
              (Journal{"A.Enter"}));
    EXPECT_EQ(step([&] { App.PointerLeave(); }), (Journal{"A.Exit"}));
    EXPECT_EQ(step([] {}), Journal{}) << "nothing without the mouse";
}

TEST_F(InputTest, BackKeyAndTouchesAreReadableDuringTheFrame) {
    // Polls the input from Update as game code would, so the test sees what is readable during a
    // frame and not just what is queued.
    struct Reader : Component {
        Journal* Out = nullptr;
        void Update() override {
            if (Input::GetKeyDown(Key::Escape)) Out->push_back("Back");
            for (size_t i = 0; i < Input::TouchCount(); ++i) {
                const Touch t = Input::GetTouch(i);
                // The phase is journaled as its enum number: 0 in the frame of the press, 2 while
                // the finger rests, 1 for a move and 3 for the release.
                Out->push_back("Touch" + std::to_string(static_cast<int>(t.Phase)) + "@" +
                               std::to_string(static_cast<int>(t.Position.X)) + "," +
                               std::to_string(static_cast<int>(t.Position.Y)));
            }
        }
    };
    Node::Create("Reader")->AddComponent<Reader>()->Out = &Log;
    App.PressBack();
    App.Step();
    App.Step();
    EXPECT_EQ(Log, Journal{"Back"});  // one frame only
    Log.clear();
    App.PointerDown({100, 200});
    App.Step();
    App.Step();
    App.PointerMove({110, 200});
    // The move and the release are queued before a single Step, and neither swallows the other:
    // the journal has both, each with its own position.
    App.PointerUp({120, 200});
    App.Step();
    EXPECT_EQ(Log, (Journal{"Touch0@100,200", "Touch2@100,200", "Touch1@110,200", "Touch3@120,200"}));
}

TEST_F(InputTest, AKeyCaptureGivesTheKeysToItsOwnerAloneUntilItGoes) {
    struct Reader : Component {
        Journal* Out = nullptr;
        std::string Name;
        void Update() override {
            // Passes itself as the one asking, which lets Input compare it with the owner of the
            // capture.
            if (Input::GetKeyDown(Key::Escape, this)) Out->push_back(Name);
        }
    };
    const auto reader = [this](const std::string& name) {
        Reader* r = Node::Create(name)->AddComponent<Reader>();
        r->Out = &Log;
        r->Name = name;
        return r;
    };
    reader("Game");
    Reader* modal = reader("Modal");
    Reader* over = reader("Over");
    // Steps twice for one press, so a key still reported as down in the second frame would show as
    // a doubled name.
    const auto back = [this] {
        Log.clear();
        App.PressBack();
        App.Step();
        App.Step();
        return Log;
    };
    EXPECT_EQ(back(), (Journal{"Game", "Modal", "Over"}));
    Input::CaptureKeys(modal);
    EXPECT_EQ(back(), Journal{"Modal"});
    Input::CaptureKeys(over);  // nested: the latest live capture reads
    EXPECT_EQ(back(), Journal{"Over"});
    over->GetNode()->Destroy();  // marked for destruction: its capture no longer counts
    EXPECT_EQ(back(), Journal{"Modal"});
    // With the last live capture released, every reader left gets the key again; Over is missing
    // because its node was destroyed.
    Input::ReleaseKeys(modal);
    EXPECT_EQ(back(), (Journal{"Game", "Modal"}));
}

// Journals the drag events it receives; optionally turns its hits off while dragged.
class Draggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Must be set before the first drag, as the handlers use it unchecked. Group may stay null.
    Journal* Out = nullptr;
    CanvasGroup* Group = nullptr;
    void OnBeginDrag(const PointerEvent&) override {
        Out->push_back("BeginDrag");
        // The item follows the pointer and would otherwise be the topmost hit itself, hiding the
        // drop target beneath it.
        if (Group) Group->SetBlocksRaycasts(false);
    }
    void OnDrag(const PointerEvent& e) override {
        GetNode()->SetPosition(Vector3(Canvas::ScreenToCanvas(e.Position)));
    }
    void OnEndDrag(const PointerEvent&) override {
        Out->push_back("EndDrag");
        if (Group) Group->SetBlocksRaycasts(true);
    }
};

// Journals the name of the node dropped on it, or a question mark if the event carries no dragged
// node.
class DropTarget : public Component, public IDropHandler {
public:
    Journal* Out = nullptr;
    void OnDrop(const PointerEvent& e) override {
        Out->push_back("Drop(" + (e.DraggedNode ? e.DraggedNode->Name() : std::string("?")) + ")");
    }
};

TEST_F(InputTest, DragAndDropEventsArriveInOrderAndADragIsNoClick) {
    Node* target = CanvasNode->CreateChild("Target");
    target->AddComponent<Image>();
    target->Rect()->Place({0, 300}, {200, 200});
    target->AddComponent<DropTarget>()->Out = &Log;

    Node* item = CanvasNode->CreateChild("Item");
    item->AddComponent<Image>();
    item->Rect()->Place({0, -300}, {100, 100});
    auto* drag = item->AddComponent<Draggable>();
    drag->Out = &Log;
    // Without a group on the item, Draggable would leave its hits on during the drag.
    drag->Group = item->AddComponent<CanvasGroup>();
    // The item is a button as well, so a drag taken for a click would add an entry to the journal.
    item->AddComponent<Button>()->OnClick.Subscribe(item, [this] { Log.push_back("Click"); });

    App.Drag(Canvas::CanvasToScreen({0, -300}), Canvas::CanvasToScreen({0, 300}));
    App.Step();
    // The drop comes before the end of the drag, thus while the item's hits are still off.
    EXPECT_EQ(Log, (Journal{"BeginDrag", "Drop(Item)", "EndDrag"}));
    EXPECT_NEAR(item->Position().Y, 300, 1e-3);

    // A tiny movement stays a click.
    Log.clear();
    // The item now lies over the target and is the later sibling. It can be clicked only because
    // OnEndDrag turned its hits on again, and two units of movement must not start a drag.
    App.Drag(Canvas::CanvasToScreen({0, 300}), Canvas::CanvasToScreen({2, 300}));
    App.Step();
    EXPECT_EQ(Log, Journal{"Click"});
}

}  // namespace
}  // namespace engine::testing
