#include "engine/backends/sdl/PictureCopy.h"

#include <cstdint>
#include <cstring>

#include "engine/backends/sdl/PremultipliedPixels.h"
#include "engine/backends/sdl/TurnedCopy.h"

namespace engine {

namespace {

// One row of an untinted picture: opaque pixels copied, transparent ones left, the rest blended.
void CopyRow(const uint32_t* src, uint32_t* dst, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alphas = _mm_and_si128(c, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), c);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = pixels::Over(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = pixels::Over(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t c = src[i], a = c >> 24;
        if (a == 255) {
            dst[i] = c;
        } else if (a != 0) {
            dst[i] = pixels::Over(c, dst[i]);
        }
    }
}

// One row of a tinted picture: every pixel tinted and blended.
void TintRow(const uint32_t* src, uint32_t* dst, int n, const uint32_t (&factor)[4]) {
    int i = 0;
#ifdef __SSE2__
    const __m128i tint = pixels::TintLanes(factor), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = pixels::Over(pixels::Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(c, zero), tint)),
                                         _mm_unpacklo_epi8(d, zero));
        const __m128i high = pixels::Over(pixels::Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(c, zero), tint)),
                                          _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) dst[i] = pixels::Over(pixels::Tinted(src[i], factor), dst[i]);
}

}  // namespace

void PictureCopy::Draw(SDL_Surface& output, const SDL_Surface& source, int x, int y, SDL_Color tint,
                       const SDL_Rect& clip) {
    if (!TurnedCopy::CanDrawInto(output) || tint.a == 0) return;
    const SDL_Rect placed{x, y, source.w, source.h}, whole{0, 0, output.w, output.h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&placed, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;
    const bool plain = (tint.r & tint.g & tint.b & tint.a) == 255;
    uint32_t factor[4];
    pixels::TintFactors(tint.r, tint.g, tint.b, tint.a, factor);
    for (int row = area.y; row < area.y + area.h; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(source.pixels) +
                                                            (row - y) * source.pitch) +
                          (area.x - x);
        auto* dst =
            reinterpret_cast<uint32_t*>(static_cast<Uint8*>(output.pixels) + row * output.pitch) + area.x;
        if (plain) {
            CopyRow(src, dst, area.w);
        } else {
            TintRow(src, dst, area.w, factor);
        }
    }
}

}  // namespace engine
