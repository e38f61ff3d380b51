// A 2D affine transform with a depth: the placement of a node in world (or canvas) space.
// Maps local (x, y, z) to world: [A C; B D] * (x, y) + (Tx, Ty), and z * Sz + Tz.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Affine {
    float A = 1, B = 0, C = 0, D = 1;
    float Tx = 0, Ty = 0;
    float Sz = 1, Tz = 0;

    // Translation, then rotation by angle degrees about z, then scale (applied to the point first).
    static Affine Compose(Vector3 position, float angleDegrees, Vector3 scale);

    constexpr Vector3 Apply(Vector3 p) const {
        return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty, p.Z * Sz + Tz};
    }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    Affine operator*(const Affine& o) const;  // this after o
    // False (and the identity) when the transform collapses a dimension (a zero scale).
    bool Inverse(Affine& out) const;
    constexpr Vector3 Translation() const { return {Tx, Ty, Tz}; }
};

}  // namespace engine
