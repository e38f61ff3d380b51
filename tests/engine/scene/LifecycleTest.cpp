// Creation, first-frame, per-frame and destroyed hooks: their order within a scene load, for
// template copies, for inactive nodes, and deferred destruction.
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/templates/Template.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class LifecycleTest : public EngineTest {};

// Reads a field the builder filled in after adding it; null in Awake would mean the hook ran
// before the builder finished.
class NeedsWiring : public Recorder {
public:
    using Recorder::Recorder;
    Recorder* Peer = nullptr;
    void Awake() override { Write(Peer ? "Awake(wired)" : "Awake(unwired)"); }
};

TEST_F(LifecycleTest, SceneLoadRunsEveryCreationHookBeforeAnyFirstFrameHook) {
    Scenes::Register("A", [this] {
        Node* root = Node::Create("Root");
        auto* a = root->AddComponent<NeedsWiring>(&Log, "a");
        Node* child = root->CreateChild("Child");
        // Peer can be set only once the child exists, after a was added. An Awake run from inside
        // AddComponent would still find it null and write "unwired".
        a->Peer = child->AddComponent<Recorder>(&Log, "b");
        Node::Create("Other")->AddComponent<Recorder>(&Log, "c");
    });
    ASSERT_TRUE(Scenes::Load("A"));
    // Between frames the load is applied at once: creation hooks ran, first-frame hooks wait.
    EXPECT_EQ(Log, (Journal{"a.Awake(wired)", "b.Awake", "c.Awake"}));
    App.Step();
    // The first-frame hooks of all three components run before any of them updates, so an Update
    // may count on its neighbours having started.
    EXPECT_EQ(Log, (Journal{"a.Awake(wired)", "b.Awake", "c.Awake", "a.Start", "b.Start", "c.Start",
                            "a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    class Spawner : public Component {
    public:
        Journal* Out = nullptr;
        bool Done = false;
        void Update() override {
            if (Done) return;
            Done = true;
            // Outside a scene load there is no builder to wait for: Awake runs before AddComponent
            // returns. What that hook needs must therefore come through the constructor, as the
            // journal does here.
            GetNode()->CreateChild("Late")->AddComponent<Recorder>(Out, "late");
            Out->push_back("after AddComponent");
        }
    };
    Node::Create("Spawner")->AddComponent<Spawner>()->Out = &Log;
    App.Step();
    // The step for first-frame hooks had passed when Spawner updated, so the new component gets
    // neither Start nor Update in this frame. Both follow in the next one, in that order.
    EXPECT_EQ(Log, (Journal{"late.Awake", "after AddComponent"}));
    App.Step();
    EXPECT_EQ(Log, (Journal{"late.Awake", "after AddComponent", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, TemplateCopyAwakesAfterTheWholeCopyExistsBeforeInstantiateReturns) {
    Template<NeedsWiring> card("Card", [this](Node* root) {
        auto* component = root->AddComponent<NeedsWiring>(&Log, "card");
        component->Peer = root->CreateChild("Front")->AddComponent<Recorder>(&Log, "front");
        return component;
    });
    Node* parent = Node::Create("Deck");
    NeedsWiring* copy = card.Instantiate(parent);
    // Marks the moment Instantiate hands the copy back. Both Awake entries must stand before it,
    // the parent's ahead of the child's, with Peer already wired.
    Log.push_back("returned");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNode()->Name(), "Card");
    EXPECT_EQ(copy->GetNode()->Parent(), parent);
    EXPECT_EQ(Log, (Journal{"card.Awake(wired)", "front.Awake", "returned"}));
}

TEST_F(LifecycleTest, ACreationHookThatCopiesATemplateGetsTheCopyAwakeAndEveryHookRunsOnce) {
    // The dealer copies a template from its creation hook, while the scene's hooks are running:
    // the copy's hooks run inside it, and the scene's remaining ones after it, on every load.
    class Dealer : public Recorder {
    public:
        using Recorder::Recorder;
        // Not owned: it points to the template in the test's body, which has to live as long as
        // scenes using it are loaded.
        const Template<Recorder>* Chip = nullptr;
        void Awake() override {
            Write("Awake");
            Chip->Instantiate(GetNode());
            Write("dealt");
        }
    };
    Template<Recorder> chip("Chip",
                            [this](Node* root) { return root->AddComponent<Recorder>(&Log, "chip"); });
    Scenes::Register("Table", [this, &chip] {
        // Chip is assigned after AddComponent, which works because a scene load holds Awake back
        // until the builder has finished; the hook dereferences the pointer without a check.
        Node::Create("Dealer")->AddComponent<Dealer>(&Log, "dealer")->Chip = &chip;
        Node::Create("Other")->AddComponent<Recorder>(&Log, "other");
    });
    ASSERT_TRUE(Scenes::Load("Table"));
    EXPECT_EQ(Log, (Journal{"dealer.Awake", "chip.Awake", "dealer.dealt", "other.Awake"}));
    // The first load has no old scene to clear, so two more are made. Each must destroy the old
    // objects first, the chip before the dealer it hangs under, and then run each creation hook
    // once, with none left over from the load before.
    for (int load = 1; load < 3; ++load) {
        Log.clear();
        ASSERT_TRUE(Scenes::Load("Table"));
        EXPECT_EQ(Log, (Journal{"chip.OnDestroy", "dealer.OnDestroy", "other.OnDestroy", "dealer.Awake",
                                "chip.Awake", "dealer.dealt", "other.Awake"}))
            << "load " << load;
    }
}

TEST_F(LifecycleTest, InactiveNodeStartsAndUpdatesOnlyOnceActivated) {
    Node* node = Node::Create("Hidden");
    // Switched off before the component is added, so Awake is shown to run on an inactive node
    // while Start and Update are held back.
    node->SetActive(false);
    node->AddComponent<Recorder>(&Log, "r");
    App.Step();
    App.Step();
    // Two frames went by without a first-frame hook. It is postponed, not dropped: the first frame
    // after activation runs Start and then Update.
    EXPECT_EQ(Log, (Journal{"r.Awake"}));
    node->SetActive(true);
    App.Step();
    EXPECT_EQ(Log, (Journal{"r.Awake", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestructionIsMarkedAtOnceAndTakesEffectAtTheEndOfTheFrame) {
    Node* parent = Node::Create("Parent");
    parent->AddComponent<Recorder>(&Log, "parent");
    Node* child = parent->CreateChild("Child");
    child->AddComponent<Recorder>(&Log, "child");
    Ref<Node> parentRef = parent;
    Ref<Node> childRef = child;
    // Lets both components start and update first, so that the journal cleared below can show only
    // what destruction causes.
    App.Step();
    Log.clear();

    parent->Destroy();
    // Marked, not gone: still reachable (the game clears lists of destroyed objects), skipped.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef->IsDestroying());
    // A handle answers two questions: it converts to true until the object is gone, while IsUsable
    // turns false as soon as the object is marked. Destroying the parent marks the child too.
    EXPECT_FALSE(childRef.IsUsable());
    App.Step();
    // No update for marked objects; destroyed hooks children first; handles empty afterwards.
    EXPECT_EQ(Log, (Journal{"child.OnDestroy", "parent.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parentRef, nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentAloneKeepsItsNode) {
    Node* node = Node::Create("Node");
    // Added first, so a lookup that did not skip marked components would return this one instead
    // of b.
    Ref<Recorder> a = node->AddComponent<Recorder>(&Log, "a");
    node->AddComponent<Recorder>(&Log, "b");
    App.Step();
    Log.clear();
    a->Destroy();
    // A component on its way out is no longer found on its node.
    Recorder* found = node->GetComponent<Recorder>();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, a.Get());
    App.Step();
    // The marked component gets no further Update, and its destroyed hook runs after the per-frame
    // hooks of the same frame.
    EXPECT_EQ(Log, (Journal{"b.Update", "a.OnDestroy"}));
    EXPECT_FALSE(a);
    EXPECT_EQ(node->ComponentCount(), 1u);
}

TEST_F(LifecycleTest, DestroyedHookMayDestroyMoreAndTheFlushFollows) {
    class Chain : public Recorder {
    public:
        using Recorder::Recorder;
        Ref<Node> Next;
        // Calls the base hook to keep the journal entry, then destroys another node while the
        // flush is already running. Nothing else destroys that node.
        void OnDestroy() override {
            Recorder::OnDestroy();
            if (Next) Next->Destroy();
        }
    };
    Node* first = Node::Create("First");
    Node* second = Node::Create("Second");
    first->AddComponent<Chain>(&Log, "first")->Next = second;
    second->AddComponent<Recorder>(&Log, "second")->RecordUpdates = false;
    first->Destroy();
    App.Step();
    EXPECT_EQ(CountOf(Log, "second.OnDestroy"), 1u);
    // One step leaves no root behind: the flush also takes the nodes marked during it instead of
    // leaving them for the next frame.
    EXPECT_EQ(App.GetEngine().ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, ChildMovedOutOfADestroyedParentBeforeTheFlushSurvives) {
    Node* parent = Node::Create("Parent");
    Node* child = parent->CreateChild("Child");
    Node* keeper = Node::Create("Keeper");
    parent->Destroy();
    EXPECT_TRUE(child->IsDestroying());
    // The child was marked only through its parent. Moving it under a live node before the flush
    // takes the mark off again, so the next step leaves it alone.
    child->SetParent(keeper);
    EXPECT_FALSE(child->IsDestroying());
    Ref<Node> childRef = child;
    App.Step();
    EXPECT_TRUE(childRef);
    EXPECT_EQ(childRef->Parent(), keeper);
}

TEST_F(LifecycleTest, EngineShutdownGivesEveryComponentItsDestroyedHook) {
    Journal journal;
    {
        // A second engine inside its own block, so that its shutdown happens at the closing brace.
        // The journal is declared outside and can still be read afterwards.
        Headless app;
        Node::Create("A")->AddComponent<Recorder>(&journal, "a");
        Node* kept = Node::Create("Kept");
        kept->AddComponent<Recorder>(&journal, "kept");
        // Shutdown must also reach nodes that scene loads leave alone, hence one of each sort.
        kept->KeepAcrossLoads();
    }
    EXPECT_EQ(CountOf(journal, "a.OnDestroy"), 1u);
    EXPECT_EQ(CountOf(journal, "kept.OnDestroy"), 1u);
}

}  // namespace
}  // namespace engine::testing
