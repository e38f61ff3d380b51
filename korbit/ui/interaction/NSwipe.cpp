/*
 * Walks the frame's touches in index order and keeps one stroke in fields that last across frames:
 * Began overwrites them all, Canceled drops the flag, and Ended measures time and distance against
 * them. OnNSwipe is raised from inside the loop, so subscribers run before the remaining touches
 * are read.
 */
#include "korbit/ui/interaction/NSwipe.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

#include <cmath>

namespace korbit::interaction {

NSwipeDirection NSwipe::DirectionOf(engine::Vector2 delta) {
    if (std::abs(delta.X) > std::abs(delta.Y)) {
        return delta.X >= 0 ? NSwipeDirection::Right : NSwipeDirection::Left;
    }
    return delta.Y >= 0 ? NSwipeDirection::Up : NSwipeDirection::Down;
}

void NSwipe::Update() {
    if (!AllowCheckSwipe) return;
    const size_t count = engine::Input::TouchCount();
    if (count == 0) return;
    const double now = engine::Time::NowPrecise();
    for (size_t i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.Phase) {
            case engine::TouchPhase::Began:
                _isSwipe = true;
                _fingerId = touch.FingerId;
                _fingerStartTime = now;
                _fingerStartPosition = touch.Position;
                break;
            case engine::TouchPhase::Canceled:
                if (touch.FingerId == _fingerId) _isSwipe = false;
                break;
            case engine::TouchPhase::Ended: {
                if (!_isSwipe || touch.FingerId != _fingerId) break;
                const double time = now - _fingerStartTime;
                const engine::Vector2 delta = touch.Position - _fingerStartPosition;
                // With the default limits, a stroke of (60, -20) lifted after 0.3 s is about 63
                // long, so it passes; 60 exceeds 20, so it is raised as Right.
                if (time < MaxSwipeTime && delta.Length() > MinSwipeDistance) {
                    OnNSwipe.Raise(DirectionOf(delta));
                }
                break;
            }
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace korbit::interaction
