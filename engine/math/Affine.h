// A 2D affine transform with a depth: the placement of a node in world (or canvas) space.
// Maps local (x, y, z) to world: [A C; B D] * (x, y) + (Tx, Ty), and z * Sz + Tz.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

struct Affine {
    float A = 1, B = 0, C = 0, D = 1;
    float Tx = 0, Ty = 0;
    float Sz = 1, Tz = 0;

    // Translation, then rotation by angle degrees about z, then scale (applied to the point first).
    // Inline with the product: every world placement worked out is one of each.
    static Affine Compose(Vector3 position, float angleDegrees, Vector3 scale) {
        Affine m;
        if (angleDegrees == 0) {
            // Most nodes are not turned; skip the trigonometry.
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

    constexpr Vector3 Apply(Vector3 p) const {
        return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty, p.Z * Sz + Tz};
    }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    // This after o.
    Affine operator*(const Affine& o) const {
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
    // False (and the identity) when the transform collapses a dimension (a zero scale).
    bool Inverse(Affine& out) const;
    constexpr Vector3 Translation() const { return {Tx, Ty, Tz}; }
};

}  // namespace engine
