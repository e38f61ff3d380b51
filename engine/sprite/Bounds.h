// An axis-aligned box given by its centre and size (sprite and renderer bounds).
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 Center;
    Vector3 Size;

    constexpr Vector3 Extents() const { return Size * 0.5f; }
    constexpr Vector3 Min() const { return Center - Extents(); }
    constexpr Vector3 Max() const { return Center + Extents(); }
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.X >= lo.X && p.X <= hi.X && p.Y >= lo.Y && p.Y <= hi.Y;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
