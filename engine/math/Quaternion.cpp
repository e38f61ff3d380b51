#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The product y * x * z applies z first, then x, then y: the usual order for a y-up world.
    const float hx = x * math::DEG_TO_RAD * 0.5f, hy = y * math::DEG_TO_RAD * 0.5f,
                hz = z * math::DEG_TO_RAD * 0.5f;
    const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleZ(float degrees) {
    const float h = degrees * math::DEG_TO_RAD * 0.5f;
    return {0, 0, std::sin(h), std::cos(h)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {W * o.X + X * o.W + Y * o.Z - Z * o.Y, W * o.Y - X * o.Z + Y * o.W + Z * o.X,
            W * o.Z + X * o.Y - Y * o.X + Z * o.W, W * o.W - X * o.X - Y * o.Y - Z * o.Z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Quaternion p(v.X, v.Y, v.Z, 0);
    const Quaternion conj(-X, -Y, -Z, W);
    const Quaternion r = *this * p * conj;
    return {r.X, r.Y, r.Z};
}

Vector3 Quaternion::EulerAngles() const {
    const float sinX = 2 * (W * X - Y * Z);
    float ex;
    float ey;
    float ez;
    if (std::fabs(sinX) >= 0.9999f) {
        // Looking straight up or down: y and z turn about the same axis, give it all to y.
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2 * (W * Y - X * Z), 1 - 2 * (Y * Y + Z * Z)) * math::RAD_TO_DEG;
        ez = 0;
    } else if (X == 0 && Y == 0) {
        // A turn about z alone (every node rotation): x and y are zeros, as the asin and atan2
        // of a zero (of either sign) over a positive number give back.
        ex = sinX * math::RAD_TO_DEG;
        ey = 2 * (X * Z + W * Y) * math::RAD_TO_DEG;
        ez = std::atan2(2 * (X * Y + W * Z), 1 - 2 * (X * X + Z * Z)) * math::RAD_TO_DEG;
    } else {
        ex = std::asin(sinX) * math::RAD_TO_DEG;
        ey = std::atan2(2 * (X * Z + W * Y), 1 - 2 * (X * X + Y * Y)) * math::RAD_TO_DEG;
        ez = std::atan2(2 * (X * Y + W * Z), 1 - 2 * (X * X + Z * Z)) * math::RAD_TO_DEG;
    }
    return {math::NormalizeAngle(ex), math::NormalizeAngle(ey), math::NormalizeAngle(ez)};
}

float Quaternion::AngleZ() const {
    if (X == 0 && Y == 0) return math::WrapAngle(2 * std::atan2(Z, W) * math::RAD_TO_DEG);
    return math::WrapAngle(EulerAngles().Z);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::fabs(a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W);
    return 2 * std::acos(std::min(1.0f, dot)) * math::RAD_TO_DEG;
}

}  // namespace engine
