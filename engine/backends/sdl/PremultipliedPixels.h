// Pixel arithmetic shared by the painter's own loops (TurnedCopy, PictureCopy): 32-bit pixels with
// blue in the low byte and alpha (or nothing) in the high one, colour premultiplied by alpha, so
// drawing over what is there is one multiply per channel. Plain C++ one pixel at a time, and SSE2
// over 16-bit lanes (two pixels to a register) where the target has it.
#pragma once

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::pixels {

// x / 255 rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Two packed 16-bit fields divided by 255, rounded.
inline uint32_t Div255Pair(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A premultiplied pixel over the pixel beneath (the fourth byte blended as alpha).
inline uint32_t Over(uint32_t c, uint32_t d) {
    const uint32_t keep = 255 - (c >> 24);
    return c + (Div255Pair((d & 0x00ff00ffu) * keep) | Div255Pair(((d >> 8) & 0x00ff00ffu) * keep) << 8);
}

// Each channel times its factor out of 255 (blue, green, red, alpha).
inline uint32_t Tinted(uint32_t c, const uint32_t (&factor)[4]) {
    return Div255((c & 0xff) * factor[0]) | Div255(((c >> 8) & 0xff) * factor[1]) << 8 |
           Div255(((c >> 16) & 0xff) * factor[2]) << 16 | Div255((c >> 24) * factor[3]) << 24;
}

#ifdef __SSE2__
// x / 255 rounded in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two premultiplied pixels in 16-bit lanes over the two beneath, in 16-bit lanes.
inline __m128i Over(__m128i c, __m128i d) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xff), 0xff);
    return _mm_add_epi16(c, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
}

// The factors (blue, green, red, alpha out of 255) for two pixels in 16-bit lanes.
inline __m128i TintLanes(const uint32_t (&f)[4]) {
    return _mm_set_epi16(static_cast<short>(f[3]), static_cast<short>(f[2]), static_cast<short>(f[1]),
                         static_cast<short>(f[0]), static_cast<short>(f[3]), static_cast<short>(f[2]),
                         static_cast<short>(f[1]), static_cast<short>(f[0]));
}
#endif

// What a tint does to a premultiplied picture: its colour times its alpha on the colour, its
// alpha on alpha.
inline void TintFactors(uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint32_t (&factor)[4]) {
    factor[0] = Div255(uint32_t{b} * a), factor[1] = Div255(uint32_t{g} * a);
    factor[2] = Div255(uint32_t{r} * a), factor[3] = a;
}

}  // namespace engine::pixels
