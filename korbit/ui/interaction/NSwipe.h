// Turns a short, quick touch stroke into one of four directions. Every frame it reads the raw
// touches: a touch that begins starts the stroke, and when that finger lifts within MaxSwipeTime
// seconds, more than MinSwipeDistance pixels from where it began, OnNSwipe is raised once with
// the stroke's main axis (a stroke exactly diagonal counts as vertical). A cancelled touch drops
// the stroke.
//
// One stroke at a time: a finger that begins takes the stroke over, and only that finger's end
// or cancel judges it, so a second finger lifting never counts as a swipe from another finger's
// start.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "korbit/ui/interaction/NSwipeDirection.h"

namespace korbit::interaction {

using OnNSwipeEvent = engine::Event<NSwipeDirection>;

class NSwipe : public engine::Component {
public:
    OnNSwipeEvent OnNSwipe;
    float MaxSwipeTime = 0.5f;    // seconds; the stroke must be quicker (strictly)
    float MinSwipeDistance = 50;  // viewport pixels; the stroke must be longer (strictly)
    bool AllowCheckSwipe = true;  // when false, touches are not examined

    // The direction of a stroke's main axis: horizontal only when |x| > |y|; a zero component
    // counts as positive.
    static NSwipeDirection DirectionOf(engine::Vector2 delta);

    void Update() override;

private:
    double _fingerStartTime = 0;  // application time, kept precise so the time limit is exact
    engine::Vector2 _fingerStartPosition;
    int _fingerId = 0;
    bool _isSwipe = false;
};

}  // namespace korbit::interaction
