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

// A picture's palette as the rows look it up: its 256 colours, and with AVX-512 the same colours
// split into their four bytes (blue, green, red, alpha), a table of 256 for each.
struct Palette {
    uint32_t Colours[256]{};
    alignas(64) Uint8 Planes[4][256]{};
    bool HasPlanes = false;
};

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

#define AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// Sixty-four pixels at a time with AVX-512's byte permutes: each of the four bytes of a colour
// looked up in its own table of 256 (two permutes of 128 entries, chosen by the index's top bit),
// then the four planes interleaved into pixels. Interleaving works within 128-bit lanes, so the
// indices are first moved to where the lanes put them back in order. The rest as ExpandAvx2.
// Output register k, lane l, holds pixels 16k + 4l .. 16k + 4l + 3; unpacking fills it from index
// bytes 16l + 4k .. 16l + 4k + 3. Worked out once, at compile time.
struct LaneOrder {
    alignas(64) Uint8 Bytes[64]{};
    constexpr LaneOrder() {
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 4; ++k)
                for (int j = 0; j < 4; ++j)
                    Bytes[16 * l + 4 * k + j] = static_cast<Uint8>(16 * k + 4 * l + j);
    }
};
constexpr LaneOrder LANE_ORDER;

AVX512 void ExpandAvx512(const Uint8* src, uint32_t* dst, int n, const Palette& palette) {
    const __m512i place = _mm512_load_si512(LANE_ORDER.Bytes);
    __m512i table[4][4];
    for (int c = 0; c < 4; ++c)
        for (int q = 0; q < 4; ++q) table[c][q] = _mm512_load_si512(palette.Planes[c] + 64 * q);
    int i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m512i index =
            _mm512_maskz_permutexvar_epi8(~__mmask64{0}, place, _mm512_loadu_si512(src + i));
        const __mmask64 upper = _mm512_movepi8_mask(index);
        __m512i plane[4];
        for (int c = 0; c < 4; ++c) {
            const __m512i low = _mm512_permutex2var_epi8(table[c][0], index, table[c][1]);
            const __m512i high = _mm512_permutex2var_epi8(table[c][2], index, table[c][3]);
            plane[c] = _mm512_mask_blend_epi8(upper, low, high);
        }
        const __m512i bgLow = _mm512_unpacklo_epi8(plane[0], plane[1]);
        const __m512i bgHigh = _mm512_unpackhi_epi8(plane[0], plane[1]);
        const __m512i raLow = _mm512_unpacklo_epi8(plane[2], plane[3]);
        const __m512i raHigh = _mm512_unpackhi_epi8(plane[2], plane[3]);
        _mm512_storeu_si512(dst + i, _mm512_unpacklo_epi16(bgLow, raLow));
        _mm512_storeu_si512(dst + i + 16, _mm512_unpackhi_epi16(bgLow, raLow));
        _mm512_storeu_si512(dst + i + 32, _mm512_unpacklo_epi16(bgHigh, raHigh));
        _mm512_storeu_si512(dst + i + 48, _mm512_unpackhi_epi16(bgHigh, raHigh));
    }
    if (i < n) ExpandAvx2(src + i, dst + i, n - i, palette.Colours);
}
#undef AVX512

bool HasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    return has;
}
#endif

// A row of a picture of few colours as its colours: looked up one by one, eight at a time
// gathered with AVX2, or sixty-four at a time permuted with AVX-512, as the processor allows.
void Expand(const Uint8* src, uint32_t* dst, int n, const Palette& palette) {
#ifdef PICTURE_COPY_AVX2
    if (palette.HasPlanes) {
        ExpandAvx512(src, dst, n, palette);
        return;
    }
    if (HasAvx2()) {
        ExpandAvx2(src, dst, n, palette.Colours);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) dst[i] = palette.Colours[src[i]];
}

// One row of a picture of few colours (one byte per pixel, its palette already tinted): the same
// pixels CopyRow and TintRow write. Its colours are looked up a stretch at a time and copied or
// blended as a row of 32-bit pixels; a picture whose colours are all opaque (the felt) is only
// looked up.
void PaletteRow(const Uint8* src, uint32_t* dst, int n, const Palette& colours, bool plain, bool opaque) {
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
    Draw(output, source, x, y, tint, std::span<const SDL_Rect>(&clip, 1));
}

void PictureCopy::Draw(SDL_Surface& output, const SDL_Surface& source, int x, int y, SDL_Color tint,
                       std::span<const SDL_Rect> clips) {
    if (!TurnedCopy::CanDrawInto(output) || !Holds(source) || tint.a == 0 || clips.empty()) return;
    const SDL_Rect placed{x, y, source.w, source.h}, whole{0, 0, output.w, output.h};
    const bool plain = (tint.r & tint.g & tint.b & tint.a) == 255;
    uint32_t factor[4];
    pixels::TintFactors(tint.r, tint.g, tint.b, tint.a, factor);
    const auto areas = [&](const auto& draw) {
        for (const SDL_Rect& clip : clips) {
            SDL_Rect area{};
            if (SDL_IntersectRect(&placed, &clip, &area) && SDL_IntersectRect(&area, &whole, &area))
                draw(area);
        }
    };
    if (source.format->BytesPerPixel == 1) {
        // Each colour of the palette tinted once for all the clips, not each pixel; a tint of full
        // alpha keeps an opaque colour opaque, so a felt of opaque colours is only looked up,
        // tinted or not.
        Palette colours;
        bool opaque = tint.a == 255;
        const SDL_Palette& palette = *source.format->palette;
        for (int i = 0; i < palette.ncolors && i < 256; ++i) {
            const SDL_Color& c = palette.colors[i];
            const uint32_t argb = uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
            colours.Colours[i] = plain ? argb : pixels::Tinted(argb, factor);
            opaque = opaque && c.a == 255;
        }
#ifdef PICTURE_COPY_AVX2
        if (HasAvx512()) {
            for (int i = 0; i < 256; ++i)
                for (int c = 0; c < 4; ++c)
                    colours.Planes[c][i] = static_cast<Uint8>(colours.Colours[i] >> (8 * c));
            colours.HasPlanes = true;
        }
#endif
        areas([&](const SDL_Rect& area) {
            for (int row = area.y; row < area.y + area.h; ++row) {
                const Uint8* src =
                    static_cast<const Uint8*>(source.pixels) + (row - y) * source.pitch + (area.x - x);
                auto* dst =
                    reinterpret_cast<uint32_t*>(static_cast<Uint8*>(output.pixels) + row * output.pitch) +
                    area.x;
                PaletteRow(src, dst, area.w, colours, plain, opaque);
            }
        });
        return;
    }
    areas([&](const SDL_Rect& area) {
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
    });
}

}  // namespace engine
