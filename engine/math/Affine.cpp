#include "engine/math/Affine.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Affine Affine::Compose(Vector3 position, float angleDegrees, Vector3 scale) {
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
    out.Tx = -(out.A * Tx + out.C * Ty);
    out.Ty = -(out.B * Tx + out.D * Ty);
    out.Sz = 1.0f / Sz;
    out.Tz = -Tz / Sz;
    return true;
}

}  // namespace engine
