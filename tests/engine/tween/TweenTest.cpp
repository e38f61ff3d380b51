// Tweens: start value captured after the delay, easing, exact end value before the completion
// callback, the shortest turn, and safe mode (dead targets end silently).
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class TweenTest : public EngineTest {
protected:
    Node* Card = Node::Create("Card");
};

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndOutQuintIsFastEarly) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutQuint, Ease::InQuint,
                      Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
    }
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutQuint, 0.5f), 1 - 1.0f / 32, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutQuint, 2.0f), 1, 1e-6);  // clamped
}

TEST_F(TweenTest, MoveCapturesItsStartAfterTheDelayAndLandsExactlyBeforeCompletion) {
    int starts = 0;
    Vector3 atComplete;
    Tween::Move(Card, {10, 0, 0}, 1.0f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart(Card, [&] { ++starts; })
        .OnComplete(Card, [&] { atComplete = Card->Position(); });
    App.Step(0.25);
    Card->SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    App.Step(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Card->Position(), (Vector3{2, 0, 0}));
    App.Step(0.5);
    EXPECT_NEAR(Card->Position().X, 6, 1e-5);
    App.Step(0.5);
    EXPECT_EQ(atComplete, (Vector3{10, 0, 0}));
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    Tween::LocalScale(Card, {3, 3, 1}, 1.0f);
    App.Step(0.5);
    // From 1 to 3 at OutQuad(0.5) = 0.75.
    EXPECT_NEAR(Card->LocalScale().X, 2.5f, 1e-5);
}

TEST_F(TweenTest, LocalRotateTurnsTheShortestWay) {
    struct Case {
        float From, To, Midway;
    };
    for (const Case c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, 90, 45}, Case{-170, 170, 180}}) {
        Card->SetLocalAngle(c.From);
        Tween::LocalRotate(Card, {0, 0, c.To}, 1.0f).SetEase(Ease::Linear);
        App.Step(0.5);
        EXPECT_NEAR(math::DeltaAngle(Card->LocalAngle(), c.Midway), 0, 1e-3) << c.From << " -> " << c.To;
        App.Step(0.5);
        EXPECT_NEAR(math::DeltaAngle(Card->LocalEulerAngles().Z, c.To), 0, 1e-4);
    }
}

// One record for both must pose the node exactly as a Move and a LocalRotate of the same time
// would, frame by frame, under a moved parent and with a turn across the half circle.
TEST_F(TweenTest, MoveRotateMatchesAMoveAndALocalRotateTogether) {
    Node* parent = Node::Create("Hand");
    parent->SetPosition({1, 2, 0});
    parent->SetLocalAngle(30);
    Node* pair = Node::Create("Pair", parent);
    Card->SetParent(parent, false);
    for (Node* node : {Card, pair}) {
        node->SetLocalPosition({0.5f, -1, 0});
        node->SetLocalAngle(170);
    }
    Tween joint = Tween::MoveRotate(Card, {-3, 4, 1}, {0, 0, -160}, 0.25f).SetDelay(0.1f);
    Tween::Move(pair, {-3, 4, 1}, 0.25f).SetDelay(0.1f);
    Tween::LocalRotate(pair, {0, 0, -160}, 0.25f).SetDelay(0.1f);
    for (int frame = 0; frame < 8; ++frame) {
        App.Step(0.05);
        EXPECT_EQ(Card->LocalPosition(), pair->LocalPosition()) << frame;
        EXPECT_EQ(Card->LocalAngle(), pair->LocalAngle()) << frame;
    }
    EXPECT_FALSE(joint.IsActive());
    EXPECT_EQ(Card->LocalAngle(), -160);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetEndsSilently) {
    int calls = 0;
    Tween started =
        Tween::Move(Card, {5, 0, 0}, 1.0f).OnStart(Card, [&] { ++calls; }).OnComplete(Card, [&] { ++calls; });
    Node* other = Node::Create("Other");
    Tween delayed = Tween::Move(other, {5, 0, 0}, 1.0f).SetDelay(0.5f).OnStart(other, [&] { ++calls; });
    App.Step();
    EXPECT_EQ(calls, 1);
    Card->Destroy();
    other->Destroy();
    // Marked targets are skipped at once, in the same frame, and never called again.
    App.Advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(started.IsActive());
    EXPECT_FALSE(delayed.IsActive());
}

// The owner of the callbacks goes before the tween starts, while it runs, or with its node
// while a value tween feeds it: nothing of it is called again, and the target stays where it was.
TEST_F(TweenTest, ATweenWhoseOwnerDiedEndsSilently) {
    struct Counter : Component {
        int Calls = 0;
        float Last = 0;
    };
    for (const double destroyAfter : {0.0, 0.25}) {
        auto* owner = Node::Create("Owner")->AddComponent<Counter>();
        Card->SetPosition({});
        Tween moving = Tween::Move(Card, {1, 0, 0}, 0.5f)
                           .SetEase(Ease::Linear)
                           .OnStart(owner, [owner] { ++owner->Calls; })
                           .OnComplete(owner, [owner] { ++owner->Calls; });
        Tween value = Tween::Value(owner, 0, 1, 0.5f, [owner](float v) { owner->Last = v; });
        App.Step(destroyAfter);
        const Vector3 where = Card->Position();
        Ref<Counter> watched(owner);
        owner->GetNode()->Destroy();
        App.Advance(1);
        EXPECT_FALSE(watched);
        EXPECT_FALSE(moving.IsActive());
        EXPECT_FALSE(value.IsActive());
        EXPECT_EQ(Card->Position(), where) << destroyAfter;
    }
}

TEST_F(TweenTest, CallbacksNeedOneOwner) {
    auto* first = Node::Create("First")->AddComponent<Recorder>(&Log, "first");
    auto* second = Node::Create("Second")->AddComponent<Recorder>(&Log, "second");
    int calls = 0;
    Tween::Move(Card, {1, 0, 0}, 0.5f)
        .OnStart(first, [&] { ++calls; })
        .OnComplete(second, [&] { calls += 10; })     // refused: a second owner
        .OnComplete(nullptr, [&] { calls += 100; });  // refused: no owner
    EXPECT_FALSE(Tween::Value(nullptr, 0, 1, 1, [&](float) { ++calls; }).IsActive());
    App.Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Card->Position(), (Vector3{1, 0, 0}));
}

TEST_F(TweenTest, KillTargetEndsTheTweensOfOneObject) {
    Node* other = Node::Create("Other");
    Tween::Move(Card, {1, 0, 0}, 1.0f);
    Tween::LocalScale(Card, {2, 2, 1}, 1.0f);
    Tween kept = Tween::Move(other, {1, 0, 0}, 1.0f);
    EXPECT_EQ(Tweens::KillTarget(Card), 2);
    EXPECT_TRUE(kept.IsActive());
    App.Advance(1);
    EXPECT_EQ(Card->Position(), Vector3{});
    EXPECT_EQ(other->Position(), (Vector3{1, 0, 0}));
}

TEST_F(TweenTest, KillTargetFindsOnlyTweensNotYetEnded) {
    // Completed and killed tweens are no longer found; one started by a completion callback is,
    // and a value tween is found by its owner.
    Tween::Move(Card, {1, 0, 0}, 0.5f).OnComplete(Card, [&] { Tween::Move(Card, {2, 0, 0}, 1.0f); });
    Tween::LocalScale(Card, {2, 2, 1}, 1.0f).Kill();
    App.Advance(0.5);
    EXPECT_EQ(Tweens::KillTarget(Card), 1);
    EXPECT_EQ(Tweens::KillTarget(Card), 0);
    float value = 0;
    Tween::Value(Card, 0, 1, 1.0f, [&](float v) { value = v; });
    EXPECT_EQ(Tweens::KillTarget(Card), 1);
    App.Advance(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Card->Position(), (Vector3{1, 0, 0}));
}

// Counted from a callback of the tween step, while the list holds a kept entry twice (one moved
// down past a dropped record): each tween counts once.
TEST_F(TweenTest, CountTargetCountsEachTweenOnceInsideTheStep) {
    Node* other = Node::Create("Other");
    int counted = -1;
    Tween::Move(other, {1, 0, 0}, 0.5f);
    Tween::LocalScale(Card, {2, 2, 1}, 1.0f);
    Tween::Move(Card, {1, 0, 0}, 0.5f).OnComplete(Card, [&] { counted = Tweens::CountTarget(Card); });
    EXPECT_EQ(Tweens::CountTarget(Card), 2);
    App.Advance(0.5);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(Tweens::CountTarget(other), 0);
}

// The same from a value tween's setter, which the step calls without a start or an end.
TEST_F(TweenTest, CountTargetCountsEachTweenOnceFromAValueSetter) {
    Node* other = Node::Create("Other");
    int most = 0;
    Tween::Move(other, {1, 0, 0}, 0.5f);
    Tween::LocalScale(Card, {2, 2, 1}, 1.0f);
    Tween::Value(other, 0, 1, 1.0f, [&](float) { most = std::max(most, Tweens::CountTarget(Card)); });
    App.Advance(0.75);
    EXPECT_EQ(most, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsWithoutCallbacks) {
    int started = 0;
    int completed = 0;
    Tween t = Tween::Move(Card, {4, 0, 0}, 1.0f)
                  .SetDelay(1)
                  .OnStart(Card, [&] { ++started; })
                  .OnComplete(Card, [&] { ++completed; });
    t.Complete();
    EXPECT_EQ(Card->Position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    t.Complete();  // no second call
    EXPECT_EQ(completed, 1);

    Tween k = Tween::Move(Card, {0, 0, 0}, 1.0f).OnComplete(Card, [&] { ++completed; });
    App.Step(0.5);
    k.Kill();
    const Vector3 where = Card->Position();
    App.Advance(1);
    EXPECT_EQ(Card->Position(), where);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CallbacksMayStartTweensThatRunInTheSameStep) {
    // A chain: each completion starts the next move; with no delays a zero-length link finishes
    // in the frame it was started.
    std::vector<double> completions;
    Tween::Move(Card, {1, 0, 0}, 0.5f).OnComplete(Card, [&] {
        completions.push_back(App.Now());
        Tween::Move(Card, {1, 1, 0}, 0).OnComplete(Card, [&] { completions.push_back(App.Now()); });
    });
    App.Advance(0.5);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_DOUBLE_EQ(completions[0], completions[1]);
    EXPECT_EQ(Card->Position(), (Vector3{1, 1, 0}));
}

// Callbacks run where they are kept: one that offers its own tween a new start or completion
// callback (too late to run) must not replace itself while running, and its captures stay good.
TEST_F(TweenTest, ACallbackOfferedTooLateNeverRunsNorReplacesTheRunningOne) {
    std::vector<std::string> calls;
    Tween t;
    const std::string startName = "start";
    const std::string endName = "complete";
    t = Tween::Move(Card, {1, 0, 0}, 0.5f)
            .OnStart(Card,
                     [&, startName] {
                         t.OnStart(Card, [&] { calls.push_back("late start"); });
                         calls.push_back(startName);
                     })
            .OnComplete(Card, [&, endName] {
                t.OnComplete(Card, [&] { calls.push_back("late complete"); });
                calls.push_back(endName);
            });
    App.Advance(1);
    t.Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

// A completion callback reaches back to tweens the step already went past: one it kills and
// one whose target it destroys stop (the latter from the next step on), and one it re-times
// decides the next event time.
TEST_F(TweenTest, CallbacksMayEndOrRetimeTweensTheStepWentPast) {
    struct Owner : Component {};
    Node* killed = Node::Create("Killed");
    Node* doomed = Node::Create("Doomed");
    Node* waiting = Node::Create("Waiting");
    auto* owner = Node::Create("Owner")->AddComponent<Owner>();
    Tween::Move(killed, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween slow = Tween::Move(doomed, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween later = Tween::Move(waiting, {1, 0, 0}, 1.0f).SetDelay(5);
    Tween::Value(owner, 0, 1, 0.5f, [](float) {}).OnComplete(owner, [&] {
        Tweens::KillTarget(killed);
        doomed->Destroy();
        later.SetDelay(0.75f);
    });
    App.Advance(0.5);
    const Vector3 killedAt = killed->Position();
    EXPECT_EQ(Tweens::ActiveCount(), 2u);
    EXPECT_DOUBLE_EQ(App.GetEngine().NextEventTime(), 0.75);
    App.Step();
    EXPECT_FALSE(slow.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_EQ(killed->Position(), killedAt);
}

// A component destroyed on its own (its node stays) ends the tweens it owns.
TEST_F(TweenTest, ATweenWhoseOwnerComponentAloneIsDestroyedEndsSilently) {
    struct Owner : Component {};
    auto* owner = Node::Create("Owner")->AddComponent<Owner>();
    int calls = 0;
    Tween moving = Tween::Move(Card, {1, 0, 0}, 1.0f).OnComplete(owner, [&] { ++calls; });
    App.Step();
    const Vector3 where = Card->Position();
    owner->Destroy();
    App.Step();  // marked, not yet gone: the tween stops at once
    EXPECT_EQ(Card->Position(), where);
    App.Advance(2);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AnchorPosMovesALayoutRectangle) {
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* popup = RectTransform::Create("Popup", canvas->GetNode());
    popup->SetAnchoredPosition({0, 900});
    bool done = false;
    Tween::AnchorPos(popup, {0, 0}, 0.35f).SetEase(Ease::OutQuint).OnComplete(popup, [&] { done = true; });
    App.Advance(0.35);
    EXPECT_TRUE(done);
    EXPECT_EQ(popup->AnchoredPosition(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine::testing
