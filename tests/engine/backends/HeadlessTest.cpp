// The headless backend's virtual clock: fast runs jump from event to event and keep every
// event at its exact time; recorded sounds carry that time.
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class HeadlessTest : public EngineTest {};

TEST_F(HeadlessTest, FastRunKeepsTheTimelineOfChainedTweensAndDelayedSounds) {
    // A capture after a banner: the banner shrinks from 0.2 s to 0.4 s, the pile slides after
    // another 0.15 s for 0.2 s; a sound is due at 0.15 s.
    Node* banner = Node::Create("Banner");
    Node* pile = Node::Create("Pile");
    auto* sound = Node::Create("PistiYou")->AddComponent<AudioSource>();
    sound->Clip = "PistiYou";
    std::vector<std::pair<std::string, double>> events;
    sound->PlayDelayed(0.15f);
    Tween::Scale(banner, {0.75f, 0.75f, 1}, 0.2f).SetDelay(0.2f).OnComplete(banner, [&] {
        events.emplace_back("banner", Time::NowPrecise());
        Tween::Move(pile, {0, -12, 0}, 0.2f).SetDelay(0.15f).SetEase(Ease::OutQuint).OnComplete(pile, [&] {
            events.emplace_back("collected", Time::NowPrecise());
        });
    });
    uint64_t framesBefore = Time::FrameCount();
    EXPECT_FALSE(App.RunFast());  // no condition: runs until nothing is left
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].second, 0.4, 1e-6);
    EXPECT_NEAR(events[1].second, 0.75, 1e-6);
    EXPECT_EQ(pile->Position(), (Vector3{0, -12, 0}));
    ASSERT_EQ(App.Sounds().Played().size(), 1u);
    EXPECT_NEAR(App.Sounds().Played()[0].Time, 0.15, 1e-6);
    // Sound, banner start, banner end, pile start, pile end: a handful of frames, not 45.
    EXPECT_LE(Time::FrameCount() - framesBefore, 8u);
}

TEST_F(HeadlessTest, FastRunStopsWhenTheConditionHoldsOrTimeRunsOut) {
    struct Ticker : Component {
        int Ticks = 0;
        void Start() override {
            Repeat([this] { ++Ticks; }, 5, 5);
        }
    };
    auto* ticker = Node::Create("Ticker")->AddComponent<Ticker>();
    // The first frame starts the ticker; its calls follow every 5 s from then.
    const double start = Headless::FRAME_TIME;
    EXPECT_TRUE(App.RunFast([&] { return ticker->Ticks == 3; }));
    EXPECT_NEAR(App.Now(), start + 15, 1e-6);
    EXPECT_FALSE(App.RunFast([] { return false; }, 100));
    EXPECT_NEAR(App.Now(), start + 115, 1e-6);
    EXPECT_EQ(ticker->Ticks, 23);
}

TEST_F(HeadlessTest, FrameLoopsStillGetEveryFrameInFastMode) {
    // A routine that waits frame by frame needs real frames; a 0 s wait is one frame.
    struct Looper : Component {
        int Frames = 0;
        Routine Loop() {
            for (int i = 0; i < 10; ++i) {
                ++Frames;
                co_await Wait(0);
            }
        }
        void Start() override { StartRoutine(Loop()); }
    };
    auto* looper = Node::Create("Looper")->AddComponent<Looper>();
    App.RunFast();
    EXPECT_EQ(looper->Frames, 10);
    // One frame to start it, then one per wait.
    EXPECT_NEAR(App.Now(), 11 * Headless::FRAME_TIME, 1e-9);
    EXPECT_FALSE(App.GetEngine().NeedsFrames());
    EXPECT_EQ(App.GetEngine().NextEventTime(), Engine::NO_EVENT);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(HeadlessTest, IdleEngineNeedsNoFramesUntilSomethingMoves) {
    Node* card = Node::Create("Card");
    App.Step();
    EXPECT_FALSE(App.GetEngine().NeedsFrames());
    Tween::Move(card, {1, 0, 0}, 0.5f).SetDelay(1);
    // Waiting for the delay: no frame needed, but the loop must wake at the start.
    EXPECT_FALSE(App.GetEngine().NeedsFrames());
    EXPECT_NEAR(App.GetEngine().NextEventTime(), App.Now() + 1, 1e-9);
    App.Advance(1.1);
    EXPECT_TRUE(App.GetEngine().NeedsFrames());  // moving
    App.Advance(0.5);
    EXPECT_FALSE(App.GetEngine().NeedsFrames());
    App.PressScreen({10, 10});
    EXPECT_TRUE(App.GetEngine().NeedsFrames());  // input waits for its frame
}

TEST_F(HeadlessTest, PauseAndQuitReachActiveComponents) {
    struct Listener : Component {
        Journal* Out = nullptr;
        void OnApplicationPause(bool paused) override { Out->push_back(paused ? "Pause" : "Resume"); }
        void OnApplicationQuit() override { Out->push_back("Quit"); }
    };
    Node::Create("A")->AddComponent<Listener>()->Out = &Log;
    Node* hidden = Node::Create("B");
    hidden->AddComponent<Listener>()->Out = &Log;
    hidden->SetActive(false);
    App.GetEngine().NotifyPause(true);
    App.GetEngine().NotifyPause(false);
    App.GetEngine().NotifyQuit();
    EXPECT_EQ(Log, (Journal{"Pause", "Resume", "Quit"}));
}

TEST(HeadlessAudioTest, VoicesEndByTimeOrStopAndTheRecordKeepsEveryStart) {
    double now = 0;
    HeadlessAudio audio;
    audio.SetClock([&now] { return now; });
    audio.SetDuration("sounds/Short", 1);
    const VoiceId loop = audio.Play("sounds/Short", 0.5f, true);
    const VoiceId first = audio.Play("sounds/Short", 1, false);
    const VoiceId second = audio.Play("sounds/Short", 1, false);
    audio.Stop(first);  // a voice in the middle: the others are still found
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    // Enough starts to forget the finished voices; the loop and the newest stay.
    for (int i = 0; i < 80; ++i) {
        now += 2;
        audio.Play("sounds/Short", 1, false);
    }
    const VoiceId last = audio.Play("sounds/Short", 1, false);
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_TRUE(audio.IsPlaying(last));
    EXPECT_FALSE(audio.IsPlaying(second));
    EXPECT_FALSE(audio.IsPlaying(VoiceId{999}));
    ASSERT_EQ(audio.Played().size(), 84u);
    EXPECT_EQ(audio.CountOf("sounds/Short"), 84u);
    EXPECT_EQ(audio.Played()[0].Clip, "sounds/Short");
    EXPECT_EQ(audio.Played()[0].Volume, 0.5f);
    EXPECT_EQ(audio.Played()[83].Time, 160);
}

}  // namespace
}  // namespace engine::testing
