/*
 * Turns normalised time into progress along a chosen curve. Evaluate clamps the time, then selects
 * a formula: the power curves go through In, Out and InOut, which build on Power, while the sine
 * and back curves are computed in place.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

constexpr float BACK = 1.70158f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float In(float t, int n) {
    return Power(t, n);
}
float Out(float t, int n) {
    // In mirrored in both time and progress: for n = 2, t = 0.5 gives 1 - 0.25 = 0.75.
    return 1 - Power(1 - t, n);
}
float InOut(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = math::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(t, 2);
        case Ease::OutQuad:
            return Out(t, 2);
        case Ease::InOutQuad:
            return InOut(t, 2);
        case Ease::InCubic:
            return In(t, 3);
        case Ease::OutCubic:
            return Out(t, 3);
        case Ease::InOutCubic:
            return InOut(t, 3);
        case Ease::InQuart:
            return In(t, 4);
        case Ease::OutQuart:
            return Out(t, 4);
        case Ease::InOutQuart:
            return InOut(t, 4);
        case Ease::InQuint:
            return In(t, 5);
        case Ease::OutQuint:
            return Out(t, 5);
        case Ease::InOutQuint:
            return InOut(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * math::PI / 2);
        case Ease::OutSine:
            return std::sin(t * math::PI / 2);
        case Ease::InOutSine:
            return -(std::cos(math::PI * t) - 1) / 2;
        case Ease::InBack:
            // Negative for t between 0 and about 0.63, so the value first backs away from its
            // target: t = 0.5 gives about -0.088.
            return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((BACK + 1) * u + BACK) + 1;
        }
    }
    return t;
}

}  // namespace engine
