// Rotations. Nodes turn about the z axis only (a 2D game), but game code speaks of rotations as
// Euler angles (0, 0, z) in degrees and as quaternions; this type converts between the two.
// A quaternion that also turns about x or y keeps those parts, but a node only takes its z angle.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static constexpr Quaternion Identity() { return {}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.X, angles.Y, angles.Z); }
    static Quaternion AngleZ(float degrees);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // The angle about z in degrees, in (-180, 180].
    float AngleZ() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;  // rotates a vector
    constexpr bool operator==(const Quaternion&) const = default;
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
};

}  // namespace engine
