// Halving a picture to half its size with a 2x2 box average, alpha weighted so that transparent
// pixels do not darken the edges. Shared by the SDL backend (pictures shown smaller than their
// file) and the art generator (the half-size copy it packages beside each picture), which must
// agree to the last bit: a packaged half-size picture stands in for this halving of the full one.
// Header-only, over rows of BGRA bytes, so the generator needs nothing else of the engine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class BoxHalving {
public:
    // The halved side: an odd last row or column is dropped.
    static constexpr int Half(int side) { return side / 2; }

    // Writes the Half(width) x Half(height) picture of the width x height one. Pixels are four
    // bytes, blue, green, red, alpha, colour not premultiplied; pitches are in bytes.
    static void Halve(const uint8_t* from, ptrdiff_t fromPitch, int width, int height, uint8_t* to,
                      ptrdiff_t toPitch) {
        const int w = Half(width), h = Half(height);
        for (int y = 0; y < h; ++y) {
            const uint8_t* row0 = from + 2 * y * fromPitch;
            const uint8_t* row1 = row0 + fromPitch;
            uint8_t* out = to + y * toPitch;
            for (int x = 0; x < w; ++x) {
                const uint8_t* p[4] = {row0 + 8 * x, row0 + 8 * x + 4, row1 + 8 * x, row1 + 8 * x + 4};
                unsigned alpha = 0, c0 = 0, c1 = 0, c2 = 0;
                for (const uint8_t* px : p) {
                    alpha += px[3];
                    c0 += px[0] * px[3];
                    c1 += px[1] * px[3];
                    c2 += px[2] * px[3];
                }
                uint8_t* o = out + 4 * x;
                if (alpha == 0) {
                    o[0] = o[1] = o[2] = o[3] = 0;
                } else {
                    o[0] = static_cast<uint8_t>((c0 + alpha / 2) / alpha);
                    o[1] = static_cast<uint8_t>((c1 + alpha / 2) / alpha);
                    o[2] = static_cast<uint8_t>((c2 + alpha / 2) / alpha);
                    o[3] = static_cast<uint8_t>((alpha + 2) / 4);
                }
            }
        }
    }
};

}  // namespace engine
