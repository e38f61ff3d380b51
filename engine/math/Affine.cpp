/*
 * Inverts a transform, with the planar matrix and the depth handled separately.
 */
#include "engine/math/Affine.h"

#include <cmath>

namespace engine {

bool Affine::Inverse(Affine& out) const {
    const float det = A * D - B * C;
    if (std::fabs(det) < 1e-12f || Sz == 0) {
        out = Affine{};
        return false;
    }
    const float inv = 1.0f / det;
    // out must be a different object from this one, whose members are still read below.
    out.A = D * inv;
    out.B = -B * inv;
    out.C = -C * inv;
    out.D = A * inv;
    out.Tx = -(out.A * Tx + out.C * Ty);
    out.Ty = -(out.B * Tx + out.D * Ty);
    out.Sz = 1.0f / Sz;
    out.Tz = -Tz / Sz;
    return true;
}

}  // namespace engine
