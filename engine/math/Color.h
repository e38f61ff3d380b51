// Colours with red, green, blue and alpha on a 0 to 1 scale; tints multiply.
#pragma once

namespace engine {

// Four plain floats that nothing here clamps, so values outside 0 to 1 are kept. The default is
// opaque white, which leaves a colour multiplied by it unchanged.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}

    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float a) const { return {R, G, B, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Alpha is blended like the other channels; t is not clamped, so 2 goes past b.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }
};

}  // namespace engine
