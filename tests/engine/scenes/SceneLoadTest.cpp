// Scene loading: replacing the active scene, keeping nodes across loads, the load step of the
// frame, and unknown names.
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class SceneLoadTest : public EngineTest {
protected:
    // Registers both scenes before each test. Updates are not recorded, so the journals hold only
    // creation, start and destruction and can be compared whole.
    SceneLoadTest() {
        Scenes::Register("Start", [this] {
            Node::Create("Menu")->AddComponent<Recorder>(&Log, "menu")->RecordUpdates = false;
        });
        Scenes::Register("Game", [this] {
            Node::Create("Table")->AddComponent<Recorder>(&Log, "table")->RecordUpdates = false;
        });
    }
};

TEST_F(SceneLoadTest, LoadingReplacesTheSceneButKeepsPersistentNodes) {
    Scenes::Load("Start");
    Node* game = Node::Create("Game");
    game->AddComponent<Recorder>(&Log, "game")->RecordUpdates = false;
    // Moves the node out of the active scene into the persistent one, which a load does not clear.
    game->KeepAcrossLoads();
    Ref<Node> menu = App.GetEngine().ActiveScene().Find("Menu");
    App.Step();
    Log.clear();

    Scenes::Load("Game");
    // Between frames the load happens inside the call: the old scene is destroyed before the new
    // one is built, and the kept node gets no destroyed hook.
    EXPECT_EQ(Log, (Journal{"menu.OnDestroy", "table.Awake"}));
    EXPECT_FALSE(menu);
    EXPECT_TRUE(game->GetScene() == &App.GetEngine().PersistentScene());
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    App.Step();
    EXPECT_EQ(Log, (Journal{"menu.OnDestroy", "table.Awake", "table.Start"}));
}

TEST_F(SceneLoadTest, ALoadRequestedDuringAFrameHappensAtItsEnd) {
    class Requester : public Component {
    public:
        Routine LoadNextFrame() {
            co_await Wait(0);
            // During a frame this only files the request, so the rest of the routine still runs in
            // the old scene.
            Scenes::Load("Game");
            RequestedIn = Time::FrameCount();
        }
        void Start() override { StartRoutine(LoadNextFrame()); }
        uint64_t RequestedIn = 0;
    };
    Scenes::Load("Start");
    Node* holder = Node::Create("Holder");
    auto* requester = holder->AddComponent<Requester>();
    // The requester is read after the load, which would otherwise destroy it along with the Start
    // scene.
    holder->KeepAcrossLoads();
    App.Step();  // starts the routine
    App.Step();  // the routine asks; the scene changes at the end of this frame
    EXPECT_EQ(requester->RequestedIn, 2u);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    // IndexOf gives the journal's size for an entry that is not there.
    EXPECT_EQ(IndexOf(Log, "table.Start"), Log.size());  // its first frame is the next one
    App.Step();
    EXPECT_LT(IndexOf(Log, "table.Start"), Log.size());
}

TEST_F(SceneLoadTest, UnknownSceneIsAnErrorAndChangesNothing) {
    Scenes::Load("Start");
    LogCapture capture;
    // The name is checked before anything is torn down, so the old scene keeps both its name and
    // its nodes.
    EXPECT_FALSE(Scenes::Load("Nope"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene \"Nope\" is not registered"));
    EXPECT_EQ(Scenes::ActiveName(), "Start");
    EXPECT_NE(App.GetEngine().ActiveScene().Find("Menu"), nullptr);
}

}  // namespace
}  // namespace engine::testing
