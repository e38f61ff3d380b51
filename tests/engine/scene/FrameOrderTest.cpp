// The steps of one frame run in their fixed order: first-frame hooks, input, per-frame hooks,
// routines, tweens, destruction, drawing, scene load.
#include "engine/render/DrawList.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class Probe : public Recorder {
public:
    using Recorder::Recorder;
    // The line after the wait runs when a frame resumes the coroutine, so its entry marks the
    // routines step and not the StartRoutine call.
    Routine WaitOnce() {
        co_await NextFrame();
        Write("Routine");
    }
    void OnPress() { Write("Press"); }
};

// Writes Present into the same journal as the hooks, which lets the test place drawing among them.
class JournalBackend : public Backend {
public:
    explicit JournalBackend(Journal* journal) : _journal(journal) {}
    Vector2Int ScreenSize() const override { return {720, 1280}; }
    AudioDevice& Audio() override { return _audio; }
    void Present(const DrawList&) override { _journal->push_back("Present"); }

private:
    class Silent : public AudioDevice {
    public:
        VoiceId Play(const std::string&, float, bool) override { return 0; }
        void Stop(VoiceId) override {}
        bool IsPlaying(VoiceId) const override { return false; }
        void SetVolume(VoiceId, float) override {}
    } _audio;
    Journal* _journal;
};

TEST(FrameOrder, StepsRunInOrderWithinOneFrame) {
    // Declared before the backend and the engine so that it is destroyed after them; both the
    // backend and the recorders keep a pointer to it.
    Journal log;
    JournalBackend backend(&log);
    Engine engine(backend);
    Scenes::Register("Next", [&log] { log.push_back("SceneBuilt"); });

    Node::Create("Camera")->AddComponent<Camera>();
    Node* node = Node::Create("Probe");
    auto* probe = node->AddComponent<Probe>(&log, "p");
    auto* collider = node->AddComponent<BoxCollider2D>();
    collider->OnPress.Subscribe(probe, &Probe::OnPress);
    probe->StartRoutine(probe->WaitOnce());
    // With a duration of 0 the tween completes in the first frame that advances it.
    Tween::Move(node, {1, 0, 0}, 0).OnComplete(node, [&log] { log.push_back("TweenDone"); });
    Node* doomed = Node::Create("Doomed");
    doomed->AddComponent<Recorder>(&log, "d")->RecordUpdates = false;
    doomed->Destroy();
    // The middle of the 720x1280 screen, where the probe's collider is hit. The press is queued
    // here and delivered inside Frame, after Start.
    engine.PushPointer({PointerAction::Down, 0, {360, 640}});
    log.clear();

    // Inside the frame a load waits for the last step.
    class Loader : public Component {
    public:
        // Asks during the per-frame hooks, yet the old scene's p.OnDestroy and SceneBuilt come
        // after Present: the request waits for the frame's last step.
        void Update() override {
            if (!Asked) Scenes::Load("Next");
            Asked = true;
        }
        bool Asked = false;
    };
    Node::Create("Loader")->AddComponent<Loader>();
    log.clear();

    engine.Frame(1.0 / 60);
    EXPECT_EQ(log, (Journal{"p.Start", "p.Press", "p.Update", "p.Routine", "TweenDone", "d.OnDestroy",
                            "Present", "p.OnDestroy", "SceneBuilt"}));
}

}  // namespace
}  // namespace engine::testing
