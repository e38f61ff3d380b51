// Waiting routines and repeated calls: when they resume, and that they end with their component.
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class RoutineTest : public EngineTest {
protected:
    Recorder* MakeOwner() {
        auto* owner = Node::Create("Owner")->AddComponent<Recorder>(&Log, "owner");
        owner->RecordUpdates = false;
        return owner;
    }
};

struct Marks {
    std::vector<uint64_t> Frames;
    std::vector<double> Times;
    void Mark() {
        Frames.push_back(Time::FrameCount());
        Times.push_back(Time::NowPrecise());
    }
};

Routine WaitAndMark(Marks* marks, float seconds) {
    marks->Mark();
    co_await Wait(seconds);
    marks->Mark();
}

TEST_F(RoutineTest, ZeroSecondWaitEndsInTheNextFrameNeverTheCurrentOne) {
    Recorder* owner = MakeOwner();
    // Started inside a frame (from an update) and between frames: both resume one frame later.
    class Starter : public Component {
    public:
        Marks* Out = nullptr;
        bool Started = false;
        void Update() override {
            if (!Started) StartRoutine(WaitAndMark(Out, 0));
            Started = true;
        }
    };
    Marks inFrame;
    Node::Create("Starter")->AddComponent<Starter>()->Out = &inFrame;
    App.Step();  // frame 1: the starter's routine begins
    App.Step();  // frame 2: it resumes
    ASSERT_EQ(inFrame.Frames.size(), 2u);
    EXPECT_EQ(inFrame.Frames[1], inFrame.Frames[0] + 1);

    Marks between;
    owner->StartRoutine(WaitAndMark(&between, 0));
    EXPECT_EQ(between.Frames.size(), 1u);
    App.Step();
    ASSERT_EQ(between.Frames.size(), 2u);
    EXPECT_EQ(between.Frames[1], between.Frames[0] + 1);
}

TEST_F(RoutineTest, TimedWaitResumesInTheFirstFrameAtOrPastItsDueTime) {
    Recorder* owner = MakeOwner();
    Marks marks;
    owner->StartRoutine(WaitAndMark(&marks, 0.1f));
    App.Advance(0.09);
    EXPECT_EQ(marks.Times.size(), 1u);
    App.Advance(0.02);
    ASSERT_EQ(marks.Times.size(), 2u);
    EXPECT_GE(marks.Times[1], 0.1 - 1e-6);
    EXPECT_LT(marks.Times[1], 0.1 + Headless::FRAME_TIME);
}

Routine Forever(int* counter, bool* destroyed) {
    struct Sentinel {
        bool* Flag;
        ~Sentinel() { *Flag = true; }
    } sentinel{destroyed};
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentWithoutResuming) {
    Recorder* owner = MakeOwner();
    int counter = 0;
    bool destroyed = false;
    owner->StartRoutine(Forever(&counter, &destroyed));
    App.Step();
    EXPECT_EQ(counter, 2);
    owner->GetNode()->Destroy();
    // Marked: not resumed in the routine step of this frame; freed at its end.
    App.Step();
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(destroyed);
}

// Every kind of wait of a component that is destroyed while it waits: a member routine on a
// timer and on a condition, a delayed call and a repeated one. None of them touches the freed
// component again (the sanitizer build would catch a touch).
TEST_F(RoutineTest, NothingOfADestroyedComponentResumes) {
    struct Busy : Component {
        int Calls = 0;
        int* Total = nullptr;
        Routine Timed() {
            co_await Wait(1.0f);
            ++Calls;
        }
        Routine Conditional() {
            co_await WaitUntil([this] { return Calls > 100; });
            ++Calls;
        }
        void Start() override {
            StartRoutine(Timed());
            StartRoutine(Conditional());
            Invoke([this] { ++Calls; }, 1.0f);
            Repeat([this] { ++*Total; }, 0.5f, 0.5f);
        }
    };
    int total = 0;
    auto* busy = Node::Create("Busy")->AddComponent<Busy>();
    busy->Total = &total;
    App.Step();        // starts it
    App.Advance(0.6);  // the repeat has run once; the rest waits
    EXPECT_EQ(total, 1);
    EXPECT_EQ(busy->Calls, 0);
    Ref<Busy> watched(busy);
    busy->GetNode()->Destroy();
    App.Step();
    EXPECT_FALSE(watched);
    App.Advance(3);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(App.GetEngine().Routines().RunningCount(), 0u);
}

Routine StopsItself(Recorder* owner, RoutineId* id, int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
    owner->StopRoutine(*id);
    co_await NextFrame();  // the stop takes effect here
    ++*steps;
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    Recorder* owner = MakeOwner();
    RoutineId id = 0;
    int steps = 0;
    id = owner->StartRoutine(StopsItself(owner, &id, &steps));
    App.Advance(0.1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(owner->IsRoutineRunning(id));
}

TEST_F(RoutineTest, RepeatedCallKeepsItsPhaseAndEndsWhenStopped) {
    Recorder* owner = MakeOwner();
    std::vector<double> calls;
    // Frames of 3/8 s against an interval of 1 s: calls land in the first frame at or past 0.5,
    // 1.5, 2.5 (a call 1 s after the previous one would drift to 1.875 and 3.0).
    const RoutineId id = owner->Repeat([&] { calls.push_back(Time::NowPrecise()); }, 0.5f, 1.0f);
    for (int i = 0; i < 8; ++i) App.Step(0.375);
    EXPECT_EQ(calls, (std::vector<double>{0.75, 1.5, 2.625}));
    owner->StopRoutine(id);
    for (int i = 0; i < 8; ++i) App.Step(0.375);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilTestsItsConditionEachFrameFromTheNextOne) {
    Recorder* owner = MakeOwner();
    int tests = 0;
    bool flag = false;
    bool resumed = false;
    auto routine = [](int* t, bool* f, bool* r) -> Routine {
        co_await WaitUntil([t, f] {
            ++*t;
            return *f;
        });
        *r = true;
    };
    owner->StartRoutine(routine(&tests, &flag, &resumed));
    EXPECT_EQ(tests, 0);
    App.Step();
    App.Step();
    EXPECT_EQ(tests, 2);
    flag = true;
    App.Step();
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace engine::testing
