// Three-component vectors: node positions (z is the depth: larger is further from the camera),
// scales and Euler angles in degrees.
#pragma once

#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

// A plain value of three floats with component-wise arithmetic. Length and Distance go through
// std::sqrt and are the only operations that are not constexpr.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    // Explicit, so a Vector2 does not silently gain a depth; z is 0 unless given.
    constexpr explicit Vector3(Vector2 v, float z = 0) : X(v.X), Y(v.Y), Z(z) {}

    constexpr Vector2 XY() const { return {X, Y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vector3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        X += o.X;
        Y += o.Y;
        Z += o.Z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        X -= o.X;
        Y -= o.Y;
        Z -= o.Z;
        return *this;
    }
    // Compares the components exactly, with no tolerance; a NaN component makes a vector unequal
    // even to itself.
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    // t is not clamped, so values outside 0..1 extrapolate: from X = 2 to X = 6, t = 1.5 gives 8.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Lets the factor stand on the left; the member operator covers only vector * float.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
