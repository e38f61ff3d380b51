// Small numeric helpers shared by the engine: angles in degrees, clamping, interpolation.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::math {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The remainder of an angle by a whole turn, as std::fmod gives it: an angle within a turn
// (nearly every one) is its own remainder, exactly, so the division is skipped for it.
inline float TurnRemainder(float degrees) {
    return degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
}

// An angle brought into (-180, 180].
inline float WrapAngle(float degrees) {
    float a = TurnRemainder(degrees);
    if (a <= -180.0f) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
    return a;
}

// An angle brought into [0, 360).
inline float NormalizeAngle(float degrees) {
    float a = TurnRemainder(degrees);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// The shortest signed turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    return WrapAngle(to - from);
}

inline bool Approximately(float a, float b, float epsilon = 1e-5f) {
    return std::fabs(a - b) <= epsilon;
}

}  // namespace engine::math
