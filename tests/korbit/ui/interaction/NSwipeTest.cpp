// Swipes read from raw touches, driven by pointer input through the headless backend: the
// direction of each stroke, the time and distance limits (both strict), cancelled touches,
// switching the check off, and several fingers at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "korbit/ui/interaction/NSwipe.h"

namespace {

using engine::Vector2;
using korbit::interaction::NSwipe;
using korbit::interaction::NSwipeDirection;
using Swipes = std::vector<NSwipeDirection>;

constexpr Vector2 START{360, 640};  // viewport pixels

class NSwipeTest : public ::testing::Test {
protected:
    NSwipeTest() {
        Swipe = engine::Node::Create("Swipe")->AddComponent<NSwipe>();
        Swipe->OnNSwipe.Subscribe(Swipe, [this](NSwipeDirection d) { Seen.push_back(d); });
        App.Step(0.25);  // frames of a quarter second keep the clock exact in binary
    }

    // A finger that goes down at START in one frame and lifts at START + delta seconds later,
    // through a move halfway.
    void Stroke(Vector2 delta, double seconds, int finger = 0) {
        App.PointerDown(START, finger);
        App.Step(0.25);
        App.PointerMove(START + delta * 0.5f, finger);
        Wait(seconds);
        App.PointerUp(START + delta, finger);
        App.Step(0);
    }
    // Frames of at most a quarter second (the engine's longest), seconds in all.
    void Wait(double seconds) {
        while (seconds > 0) {
            const double step = std::min(seconds, 0.25);
            App.Step(step);
            seconds -= step;
        }
    }

    engine::Headless App;
    NSwipe* Swipe = nullptr;
    Swipes Seen;
};

TEST_F(NSwipeTest, QuickLongStrokesGiveTheirMainAxis) {
    struct Case {
        Vector2 Delta;
        double Seconds;
        Swipes Expected;
    };
    using D = NSwipeDirection;
    for (const Case& c : {
             Case{{80, 0}, 0.4, {D::Right}},
             Case{{-80, 0}, 0.4, {D::Left}},
             Case{{0, 80}, 0.4, {D::Up}},
             Case{{0, -80}, 0.4, {D::Down}},
             Case{{60, -60}, 0.4, {D::Down}},  // exactly diagonal: vertical
             Case{{-60, 60}, 0.4, {D::Up}},
             Case{{70, -69}, 0.4, {D::Right}},
             Case{{-70, 69}, 0.4, {D::Left}},
             Case{{80, 0}, 0, {D::Right}},  // lifted at once
             Case{{80, 0}, 0.5, {}},        // the time must stay below the limit
             Case{{0, -80}, 0.75, {}},
             Case{{50, 0}, 0.1, {}},  // the distance must exceed the limit
             Case{{0, -50}, 0.1, {}},
             Case{{30, 40}, 0.1, {}},  // 50 pixels, diagonally
             Case{{30, 41}, 0.1, {D::Up}},
         }) {
        SCOPED_TRACE(::testing::Message() << "(" << c.Delta.X << ", " << c.Delta.Y << ") in " << c.Seconds);
        Seen.clear();
        Stroke(c.Delta, c.Seconds);
        EXPECT_EQ(Seen, c.Expected);
    }
}

TEST_F(NSwipeTest, TheLimitsAreSettings) {
    Swipe->MaxSwipeTime = 1;
    Swipe->MinSwipeDistance = 100;
    Stroke({90, 0}, 0.1);
    Stroke({0, 120}, 0.75);
    EXPECT_EQ(Seen, Swipes{NSwipeDirection::Up});
}

TEST_F(NSwipeTest, ACancelledTouchIsNoSwipeAndAStrokeAfterItIs) {
    App.PointerDown(START);
    App.Step(0.25);
    App.PointerCancel(START + Vector2{40, 0});
    App.PointerUp(START + Vector2{80, 0});  // an end without a new beginning
    App.Step(0.25);
    EXPECT_EQ(Seen, Swipes{});
    Stroke({-80, 0}, 0.25);
    EXPECT_EQ(Seen, Swipes{NSwipeDirection::Left});
}

TEST_F(NSwipeTest, NothingIsReadWhileTheCheckIsOff) {
    Swipe->AllowCheckSwipe = false;
    Stroke({80, 0}, 0.25);
    EXPECT_EQ(Seen, Swipes{});
    Swipe->AllowCheckSwipe = true;
    Stroke({80, 0}, 0.25);
    EXPECT_EQ(Seen, Swipes{NSwipeDirection::Right});
}

TEST_F(NSwipeTest, TheLatestFingerOwnsTheStrokeAndOnlyItsEndIsJudged) {
    // A two-finger tap: fingers far apart, lifted where they went down.
    const Vector2 other = START + Vector2{200, 200};
    App.PointerDown(START, 0);
    App.PointerDown(other, 1);
    App.Step(0.25);
    App.PointerUp(START, 0);  // 283 pixels from the other finger's start
    App.PointerUp(other, 1);
    App.Step(0.25);
    EXPECT_EQ(Seen, Swipes{});

    // Two fingers swiping left together are one swipe.
    App.PointerDown(START, 0);
    App.PointerDown(other, 1);
    App.Step(0.25);
    App.PointerUp(START + Vector2{-100, 0}, 0);
    App.PointerUp(other + Vector2{-100, 0}, 1);
    App.Step(0.25);
    EXPECT_EQ(Seen, Swipes{NSwipeDirection::Left});

    // The finger that lost the stroke cannot cancel it.
    Seen.clear();
    App.PointerDown(START, 0);
    App.PointerDown(other, 1);
    App.Step(0.25);
    App.PointerCancel(START, 0);
    App.PointerUp(other + Vector2{0, -100}, 1);
    App.Step(0.25);
    EXPECT_EQ(Seen, Swipes{NSwipeDirection::Down});
}

}  // namespace
