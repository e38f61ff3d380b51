// Axis-aligned rectangles: texture regions in pixels, UI rectangles, clip rectangles.
#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

struct Rect {
    float X = 0;  // left
    float Y = 0;  // bottom in y-up spaces, top in y-down spaces (texture pixels, window pixels)
    float Width = 0;
    float Height = 0;

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.X >= X && p.X <= X + Width && p.Y >= Y && p.Y <= Y + Height;
    }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.X, min.Y, max.X - min.X, max.Y - min.Y};
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
        const float x1 = std::min(a.X + a.Width, b.X + b.Width),
                    y1 = std::min(a.Y + a.Height, b.Y + b.Height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

}  // namespace engine
