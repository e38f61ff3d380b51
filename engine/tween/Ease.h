// Easing curves: plain functions of normalised time t in [0, 1] to progress, all in one place.
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// In curves start slowly, Out curves end slowly and InOut curves do both; Quad to Quint are the
// powers 2 to 5. A new enumerator needs its own case in Evaluate, or it behaves as Linear.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The curves' pieces.
namespace detail::easing {

// Sets how far the back curves overshoot; with 0 they would be plain cubics.
inline constexpr float BACK = 1.70158f;

// Repeated multiplication suits the small whole exponents used here; n = 0 gives 1.
inline float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
inline float In(float t, int n) {
    return Power(t, n);
}
inline float Out(float t, int n) {
    return 1 - Power(1 - t, n);
}
inline float InOut(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

}  // namespace detail::easing

// Progress at normalised time t (clamped to [0, 1]); 0 at 0 and 1 at 1 for every curve. Inline:
// the tween step evaluates one for every moving tween every frame.
inline float Evaluate(Ease ease, float t) {
    // Without the clamp, a time past the end would run on along the curve, beyond the final value
    // for the power curves.
    t = math::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return detail::easing::In(t, 2);
        case Ease::OutQuad:
            return detail::easing::Out(t, 2);
        case Ease::InOutQuad:
            return detail::easing::InOut(t, 2);
        case Ease::InCubic:
            return detail::easing::In(t, 3);
        case Ease::OutCubic:
            return detail::easing::Out(t, 3);
        case Ease::InOutCubic:
            return detail::easing::InOut(t, 3);
        case Ease::InQuart:
            return detail::easing::In(t, 4);
        case Ease::OutQuart:
            return detail::easing::Out(t, 4);
        case Ease::InOutQuart:
            return detail::easing::InOut(t, 4);
        case Ease::InQuint:
            return detail::easing::In(t, 5);
        case Ease::OutQuint:
            return detail::easing::Out(t, 5);
        case Ease::InOutQuint:
            return detail::easing::InOut(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * math::PI / 2);
        case Ease::OutSine:
            return std::sin(t * math::PI / 2);
        case Ease::InOutSine:
            // Half a cosine wave, flipped and scaled to run from 0 to 1; t = 0.25 gives about
            // 0.146.
            return -(std::cos(math::PI * t) - 1) / 2;
        case Ease::InBack:
            return t * t * ((detail::easing::BACK + 1) * t - detail::easing::BACK);
        case Ease::OutBack: {
            // Measured back from the end, u runs from -1 to 0. At t = 0.5 the result is about
            // 1.088, so callers must accept progress above 1.
            const float u = t - 1;
            return u * u * ((detail::easing::BACK + 1) * u + detail::easing::BACK) + 1;
        }
    }
    // Reached only by a value that matches no enumerator, which is treated as linear.
    return t;
}

}  // namespace engine
