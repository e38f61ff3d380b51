/*
 * Does the arithmetic for blending and brightness, and hands colours to Cairo as its source.
 */
#include "tools/artgen/Palette.h"

namespace artgen {

Rgb Rgb::Mix(const Rgb& other, double t) const {
    return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t};
}

// The weights sum to 1, so white gives 1 and black 0.
double Rgb::Luminance() const {
    return 0.2126 * R + 0.7152 * G + 0.0722 * B;
}

void SetColor(cairo_t* cr, const Rgb& color, double alpha) {
    cairo_set_source_rgba(cr, color.R, color.G, color.B, alpha);
}

}  // namespace artgen
