// Colours from the 0..255 channels the catalogues store, and alpha changes.
#pragma once

#include "engine/math/Color.h"

namespace korbit::util {

class NColor {
public:
    // Red, green and blue divided by 255; alpha is taken as it is (catalogues store it on 0..1,
    // and a caller passing 255 gets an opaque colour all the same once drawing clamps it).
    static constexpr engine::Color RGBToColor(float r, float g, float b, float a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a};
    }
    static constexpr engine::Color SetAlpha(engine::Color color, float alpha) {
        return color.WithAlpha(alpha);
    }
};

}  // namespace korbit::util
