#include "engine/backends/sdl/PictureCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// One row of pixels already tinted: every pixel blended.
void BlendRow(const uint32_t* src, uint32_t* dst, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = pixels::Over(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = pixels::Over(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) dst[i] = pixels::Over(src[i], dst[i]);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PICTURE_COPY_AVX2 1
__attribute__((target("avx2"))) void ExpandAvx2(const Uint8* src, uint32_t* dst, int n,
                                                const uint32_t (&colours)[256]) {
    int i = 0;
    const auto* table = reinterpret_cast<const int*>(colours);
    for (; i + 8 <= n; i += 8) {
        const __m256i index =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_i32gather_epi32(table, index, 4));
    }
    for (; i < n; ++i) dst[i] = colours[src[i]];
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// A row of a picture of few colours as its colours: looked up one by one, or eight at a time
// gathered with AVX2 where the processor has it.
void Expand(const Uint8* src, uint32_t* dst, int n, const uint32_t (&colours)[256]) {
#ifdef PICTURE_COPY_AVX2
    if (HasAvx2()) {
        ExpandAvx2(src, dst, n, colours);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) dst[i] = colours[src[i]];
}

// One row of a picture of few colours (one byte per pixel, its palette already tinted): the same
// pixels CopyRow and TintRow write. Its colours are looked up a stretch at a time and copied or
// blended as a row of 32-bit pixels; a picture whose colours are all opaque (the felt) is only
// looked up.
void PaletteRow(const Uint8* src, uint32_t* dst, int n, const uint32_t (&colours)[256], bool plain,
                bool opaque) {
    if (opaque) {
        Expand(src, dst, n, colours);
        return;
    }
    constexpr int STRETCH = 64;
    uint32_t looked[STRETCH];
    for (int i = 0; i < n; i += STRETCH) {
        const int m = std::min(STRETCH, n - i);
        Expand(src + i, looked, m, colours);
        if (plain) {
            CopyRow(looked, dst + i, m);
        } else {
            BlendRow(looked, dst + i, m);
        }
    }
}

// Whether the pixel is opaque, in either of the formats the painter holds pictures in.
bool IsOpaque(const SDL_Surface& source, int x, int y) {
    const auto* row = static_cast<const Uint8*>(source.pixels) + y * source.pitch;
    if (source.format->BytesPerPixel == 1) return source.format->palette->colors[row[x]].a == 255;
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24 == 255;
}

}  // namespace

int PictureCopy::OpaqueParts(const SDL_Surface& source, SDL_Rect (&parts)[2]) {
    const int w = source.w, h = source.h;
    if (w <= 0 || h <= 0 || !source.pixels || !PictureCopy::Holds(source)) return 0;
    const auto opaque = [&](int x, int y) { return IsOpaque(source, x, y); };
    const auto rowOpaque = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    const auto columnOpaque = [&](int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            if (!opaque(x, y)) return false;
        return true;
    };
    const int cx = w / 2, cy = h / 2;
    if (!opaque(cx, cy)) return 0;
    // Across: the middle row's opaque run, grown up and down while whole rows of it are opaque.
    int left = cx, right = cx + 1;
    while (left > 0 && opaque(left - 1, cy)) --left;
    while (right < w && opaque(right, cy)) ++right;
    int top = cy, bottom = cy + 1;
    while (top > 0 && rowOpaque(top - 1, left, right)) --top;
    while (bottom < h && rowOpaque(bottom, left, right)) ++bottom;
    parts[0] = {left, top, right - left, bottom - top};
    // Down: the middle column's run, grown sideways.
    top = cy, bottom = cy + 1;
    while (top > 0 && opaque(cx, top - 1)) --top;
    while (bottom < h && opaque(cx, bottom)) ++bottom;
    left = cx, right = cx + 1;
    while (left > 0 && columnOpaque(left - 1, top, bottom)) --left;
    while (right < w && columnOpaque(right, top, bottom)) ++right;
    parts[1] = {left, top, right - left, bottom - top};
    const SDL_Rect& a = parts[0];
    const SDL_Rect& b = parts[1];
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h ? 1 : 2;
}

bool PictureCopy::Holds(const SDL_Surface& source) {
    return source.format->BytesPerPixel == 4 ||
           (source.format->format == SDL_PIXELFORMAT_INDEX8 && source.format->palette);
}

void PictureCopy::Draw(SDL_Surface& output, const SDL_Surface& source, int x, int y, SDL_Color tint,
                       const SDL_Rect& clip) {
    if (!TurnedCopy::CanDrawInto(output) || !Holds(source) || tint.a == 0) return;
    const SDL_Rect placed{x, y, source.w, source.h}, whole{0, 0, output.w, output.h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&placed, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;
    const bool plain = (tint.r & tint.g & tint.b & tint.a) == 255;
    uint32_t factor[4];
    pixels::TintFactors(tint.r, tint.g, tint.b, tint.a, factor);
    if (source.format->BytesPerPixel == 1) {
        // Each colour of the palette tinted once, not each pixel; a tint of full alpha keeps an
        // opaque colour opaque, so a felt of opaque colours is only looked up, tinted or not.
        uint32_t colours[256]{};
        bool opaque = tint.a == 255;
        const SDL_Palette& palette = *source.format->palette;
        for (int i = 0; i < palette.ncolors && i < 256; ++i) {
            const SDL_Color& c = palette.colors[i];
            const uint32_t argb = uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
            colours[i] = plain ? argb : pixels::Tinted(argb, factor);
            opaque = opaque && c.a == 255;
        }
        for (int row = area.y; row < area.y + area.h; ++row) {
            const Uint8* src =
                static_cast<const Uint8*>(source.pixels) + (row - y) * source.pitch + (area.x - x);
            auto* dst =
                reinterpret_cast<uint32_t*>(static_cast<Uint8*>(output.pixels) + row * output.pitch) + area.x;
            PaletteRow(src, dst, area.w, colours, plain, opaque);
        }
        return;
    }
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
