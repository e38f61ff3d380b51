/*
 * Arithmetic for rotations and affine transforms. Angles enter and leave in degrees, while a
 * quaternion holds the sine and cosine of half the angle. Euler and EulerAngles must agree on one
 * axis order, since the second undoes the first.
 */
#include "engine/math/Affine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Half angles of each axis; the product order z, then x, then y (y * x * z) is the usual one
    // for Euler angles of a y-up world.
    const float hx = x * math::DEG_TO_RAD * 0.5f, hy = y * math::DEG_TO_RAD * 0.5f, hz = z * math::DEG_TO_RAD * 0.5f;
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

// The vector goes in as a quaternion with W 0, between this one and its conjugate. The conjugate
// is the inverse only at unit length: a quaternion of length 2 would also scale v by 4.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Quaternion p(v.X, v.Y, v.Z, 0);
    const Quaternion conj(-X, -Y, -Z, W);
    const Quaternion r = *this * p * conj;
    return {r.X, r.Y, r.Z};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): x from the y-z plane, then y and z.
    const float sinX = 2 * (W * X - Y * Z);
    float ex;
    float ey;
    float ez;
    // From about 89.2 degrees of x, y and z turn about nearly the same axis and cannot be told
    // apart, so z becomes 0 and y takes both: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2 * (W * Y - X * Z), 1 - 2 * (Y * Y + Z * Z)) * math::RAD_TO_DEG;
        ez = 0;
    } else {
        ex = std::asin(sinX) * math::RAD_TO_DEG;
        ey = std::atan2(2 * (X * Z + W * Y), 1 - 2 * (X * X + Y * Y)) * math::RAD_TO_DEG;
        ez = std::atan2(2 * (X * Y + W * Z), 1 - 2 * (X * X + Z * Z)) * math::RAD_TO_DEG;
    }
    return {math::NormalizeAngle(ex), math::NormalizeAngle(ey), math::NormalizeAngle(ez)};
}

float Quaternion::AngleZ() const {
    // AngleZ(270) stores a half angle of 135, which doubles to 270 and wraps to -90.
    if (X == 0 && Y == 0) return math::WrapAngle(2 * std::atan2(Z, W) * math::RAD_TO_DEG);
    return math::WrapAngle(EulerAngles().Z);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation; without the absolute value they would measure 360 degrees
    // apart.
    const float dot = std::fabs(a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W);
    // Rounding can push the dot product just above 1, where acos gives NaN.
    return 2 * std::acos(std::min(1.0f, dot)) * math::RAD_TO_DEG;
}

Affine Affine::Compose(Vector3 position, float angleDegrees, Vector3 scale) {
    Affine m;
    if (angleDegrees == 0) {
        m.A = scale.X;
        m.D = scale.Y;
    } else {
        const float r = angleDegrees * math::DEG_TO_RAD;
        const float c = std::cos(r), s = std::sin(r);
        m.A = c * scale.X;
        m.B = s * scale.X;
        m.C = -s * scale.Y;
        m.D = c * scale.Y;
    }
    m.Tx = position.X;
    m.Ty = position.Y;
    m.Sz = scale.Z;
    m.Tz = position.Z;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.A = A * o.A + C * o.B;
    m.B = B * o.A + D * o.B;
    m.C = A * o.C + C * o.D;
    m.D = B * o.C + D * o.D;
    m.Tx = A * o.Tx + C * o.Ty + Tx;
    m.Ty = B * o.Tx + D * o.Ty + Ty;
    m.Sz = Sz * o.Sz;
    m.Tz = Sz * o.Tz + Tz;
    return m;
}

bool Affine::Inverse(Affine& out) const {
    const float det = A * D - B * C;
    if (std::fabs(det) < 1e-12f || Sz == 0) {
        out = Affine{};
        return false;
    }
    const float inv = 1.0f / det;
    out.A = D * inv;
    out.B = -B * inv;
    out.C = -C * inv;
    out.D = A * inv;
    // Needs the inverted matrix set above: with scale 2 and Tx 6, out.A is 0.5 and out.Tx is -3.
    out.Tx = -(out.A * Tx + out.C * Ty);
    out.Ty = -(out.B * Tx + out.D * Ty);
    out.Sz = 1.0f / Sz;
    out.Tz = -Tz / Sz;
    return true;
}

}  // namespace engine
