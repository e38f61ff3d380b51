// The house palette shared by every picture, and small colour helpers.
// Channels are on 0..1 as Cairo takes them; the constants are written on 0..255.
#pragma once

#include <cairo.h>

namespace artgen {

struct Rgb {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;

    static constexpr Rgb Bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    // Mixes towards `other` by t (0 keeps this colour).
    Rgb Mix(const Rgb& other, double t) const;
    Rgb Lighter(double t) const { return Mix({1.0, 1.0, 1.0}, t); }
    Rgb Darker(double t) const { return Mix({0.0, 0.0, 0.0}, t); }
    double Luminance() const;
};

void SetColor(cairo_t* cr, const Rgb& color, double alpha = 1.0);

namespace palette {
inline constexpr Rgb FELT = Rgb::Bytes(23, 165, 80);
inline constexpr Rgb FELT_DARK = Rgb::Bytes(16, 112, 56);
inline constexpr Rgb CARD_FACE = Rgb::Bytes(250, 247, 240);
inline constexpr Rgb CARD_EDGE = Rgb::Bytes(200, 195, 185);
inline constexpr Rgb SUIT_RED = Rgb::Bytes(200, 30, 45);
inline constexpr Rgb SUIT_BLACK = Rgb::Bytes(25, 25, 30);
inline constexpr Rgb BROWN = Rgb::Bytes(110, 70, 40);
inline constexpr Rgb BROWN_LIGHT = Rgb::Bytes(170, 120, 70);
inline constexpr Rgb GOLD = Rgb::Bytes(238, 200, 60);
inline constexpr Rgb GOLD_LIGHT = Rgb::Bytes(255, 236, 140);
inline constexpr Rgb GOLD_DEEP = Rgb::Bytes(196, 140, 30);
inline constexpr Rgb WHITE = Rgb::Bytes(255, 255, 255);
}  // namespace palette

}  // namespace artgen
