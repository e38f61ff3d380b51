// Two-component vectors: world and canvas positions, screen pixels, sizes.
#pragma once

#include <cmath>

namespace engine {

// A pair of floats passed and returned by value; only += and -= change the vector they are called
// on.
struct Vector2 {
    float X = 0;
    float Y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vector2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    // Compares the components exactly, with no tolerance, so two results that differ by rounding
    // are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y); }
    // Saves the square root when only comparing, but the limit must be squared too: (3, 4) gives
    // 25, not 5.
    constexpr float SqrLength() const { return X * X + Y * Y; }
    // Component-wise product (scales a size by a fraction).
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    // t is not clamped: from (0, 0) to (10, 0), 1.5 gives (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

// Lets the number stand on the left as well.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// Whole-number pair with equality only; it has no arithmetic or conversion to Vector2.
struct Vector2Int {
    int X = 0;
    int Y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace engine
