#include "engine/backends/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/backends/sdl/PremultipliedPixels.h"

namespace engine {

namespace {

using pixels::Div255;
using pixels::Over;

constexpr double PI = 3.14159265358979323846;

// Where SDL's software renderer puts a turned copy: from the target's whole-pixel corner.
struct Placement {
    float CentreX, CentreY;  // the turn's centre, in output pixels
    float Cos, Sin;
};

Placement PlacementOf(const SDL_FRect& target, double angle) {
    const double radians = angle * PI / 180.0;
    return {static_cast<float>(static_cast<int>(target.x)) + target.w / 2,
            static_cast<float>(static_cast<int>(target.y)) + target.h / 2,
            static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

// Packed linear interpolation of two premultiplied ARGB pixels, weight w/256 on b.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & 0x00ff00ffu) * iw + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    const uint32_t ag = (((a >> 8) & 0x00ff00ffu) * iw + ((b >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

// Keeps the interval lo < offset + slope * x < hi of x, intersected with [from, to].
void Narrow(float offset, float slope, float lo, float hi, float& from, float& to) {
    if (std::fabs(slope) < 1e-7f) {
        if (offset <= lo || offset >= hi) to = from - 1;
        return;
    }
    float a = (lo - offset) / slope, b = (hi - offset) / slope;
    if (a > b) std::swap(a, b);
    from = std::max(from, a), to = std::min(to, b);
}

}  // namespace

SDL_Rect TurnedCopy::Bounds(const SDL_FRect& target, double angle) {
    const Placement p = PlacementOf(target, angle);
    // Half a pixel past the picture's edge, where filtering fades it out.
    const float hw = target.w / 2 + 0.5f, hh = target.h / 2 + 0.5f;
    const float ex = std::fabs(p.Cos) * hw + std::fabs(p.Sin) * hh;
    const float ey = std::fabs(p.Sin) * hw + std::fabs(p.Cos) * hh;
    const int left = static_cast<int>(std::floor(p.CentreX - ex)) - 1;
    const int top = static_cast<int>(std::floor(p.CentreY - ey)) - 1;
    const int right = static_cast<int>(std::ceil(p.CentreX + ex)) + 1;
    const int bottom = static_cast<int>(std::ceil(p.CentreY + ey)) + 1;
    return {left, top, right - left, bottom - top};
}

void TurnedCopy::Inside(const SDL_Surface& source, const SDL_FRect& target, double angle, int flip,
                        const SDL_Rect& part, const SDL_Rect& area, int band, std::vector<SDL_Rect>& rects) {
    if (target.w <= 0 || target.h <= 0 || part.w <= 0 || part.h <= 0 || area.w <= 0 || area.h <= 0 ||
        band <= 0) {
        return;
    }
    const Placement p = PlacementOf(target, angle);
    const float kx = static_cast<float>(source.w) / target.w, ky = static_cast<float>(source.h) / target.h;
    const float fx = (flip & SDL_FLIP_HORIZONTAL) ? -1.0f : 1.0f;
    const float fy = (flip & SDL_FLIP_VERTICAL) ? -1.0f : 1.0f;
    const bool rightAngle = std::fabs(std::remainder(angle, 90.0)) < 1e-9;
    const float shiftU = fx < 0 && !rightAngle ? 1.0f : 0.0f, shiftV = fy < 0 && !rightAngle ? 1.0f : 0.0f;
    // As Draw samples: at an output pixel's centre (dx, dy) from the turn's centre, the texel
    // position is U = u0 + a * dx + b * dy, V = v0 + c * dx + d * dy (texel centres at whole
    // numbers); filtering reads the texels on both sides of it.
    const float a = fx * kx * p.Cos, b = fx * kx * p.Sin, c = -fy * ky * p.Sin, d = fy * ky * p.Cos;
    const float u0 = static_cast<float>(source.w) / 2 - 0.5f + shiftU;
    const float v0 = static_cast<float>(source.h) / 2 - 0.5f + shiftV;
    // Positions whose two texels either side lie in part, with half a texel to spare.
    const float margin = 0.5f;
    const float uLo = static_cast<float>(part.x) + margin,
                uHi = static_cast<float>(part.x + part.w - 1) - margin;
    const float vLo = static_cast<float>(part.y) + margin,
                vHi = static_cast<float>(part.y + part.h - 1) - margin;
    if (uHi <= uLo || vHi <= vLo) return;
    // Narrows [from, to] of dx to where the row at dy samples inside; false when nothing is left.
    const auto narrow = [&](float dy, float& from, float& to) {
        const auto keep = [&](float offset, float slope, float lo, float hi) {
            if (std::fabs(slope) < 1e-7f) {
                if (offset < lo || offset > hi) to = from - 1;
                return;
            }
            float x0 = (lo - offset) / slope, x1 = (hi - offset) / slope;
            if (x0 > x1) std::swap(x0, x1);
            from = std::max(from, x0), to = std::min(to, x1);
        };
        keep(u0 + b * dy, a, uLo, uHi);
        keep(v0 + d * dy, c, vLo, vHi);
        return from <= to;
    };
    // The turned part is convex: what its first and last rows of a band both hold, every row
    // between holds.
    const int bottom = area.y + area.h;
    for (int y0 = area.y; y0 < bottom; y0 += band) {
        const int y1 = std::min(bottom, y0 + band);
        float from = -1e30f, to = 1e30f;
        if (!narrow(static_cast<float>(y0) + 0.5f - p.CentreY, from, to) ||
            !narrow(static_cast<float>(y1) - 0.5f - p.CentreY, from, to)) {
            continue;
        }
        // Whole pixels whose centres fall in the span, a little short of its ends for rounding.
        const float slack = 1e-3f;
        const float left = std::ceil(from + p.CentreX - 0.5f + slack);
        const float right = std::floor(to + p.CentreX - 0.5f - slack) + 1;
        const int x0 = std::max(area.x, static_cast<int>(std::max(left, -1e9f)));
        const int x1 = std::min(area.x + area.w, static_cast<int>(std::min(right, 1e9f)));
        if (x1 > x0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}

bool TurnedCopy::CanDrawInto(const SDL_Surface& output) {
    const SDL_PixelFormat* f = output.format;
    return f && f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u &&
           f->Bmask == 0x000000ffu && !SDL_MUSTLOCK(&output) && output.pixels;
}

namespace {

// What a row of the turned picture needs: the source, where each output pixel of the row falls
// in it (offset + slope * x on each axis, texel centres at whole numbers), and the tint.
struct Sampler {
    const uint32_t* Pixels;
    int Stride, Width, Height;
    float OffU, OffV, SlopeU, SlopeV, MaxU, MaxV;
    bool Plain;              // untinted: the picture's pixels as they are
    uint32_t TintFactor[4];  // blue, green, red, alpha: premultiplied tint out of 255
};

constexpr float EPSILON = 1e-3f;

// One pixel at a time: sampled, tinted and blended over dst.
void PlainSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    const float lastU = static_cast<float>(s.Width - 1), lastV = static_cast<float>(s.Height - 1);
    for (int x = x0; x <= x1; ++x) {
        float u = s.OffU + s.SlopeU * static_cast<float>(x), v = s.OffV + s.SlopeV * static_cast<float>(x);
        if (u < -EPSILON || v < -EPSILON || u > s.MaxU || v > s.MaxV) continue;
        u = std::clamp(u, 0.0f, lastU), v = std::clamp(v, 0.0f, lastV);
        const int ix = static_cast<int>(u), iy = static_cast<int>(v);
        const auto wx = static_cast<uint32_t>((u - static_cast<float>(ix)) * 256.0f);
        const auto wy = static_cast<uint32_t>((v - static_cast<float>(iy)) * 256.0f);
        const uint32_t* t = s.Pixels + iy * s.Stride + ix;
        const int right = ix + 1 < s.Width ? 1 : 0, down = iy + 1 < s.Height ? s.Stride : 0;
        uint32_t c = Lerp(Lerp(t[0], t[right], wx), Lerp(t[down], t[down + right], wx), wy);
        if (c >> 24 == 0) continue;
        if (!s.Plain) c = pixels::Tinted(c, s.TintFactor);
        dst[x] = Over(c, dst[x]);
    }
}
#ifdef __SSE2__
// a * (256 - w) + b * w, over 256, in 16-bit lanes (w below 256).
inline __m128i Lerp(__m128i a, __m128i b, __m128i w) {
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}

// Four pixels at a time: positions and coverage in float lanes; each pixel's two texel pairs
// (left and right, one row and the next) filtered in 16-bit lanes, then tint and blending two
// pixels to a register. Needs a picture at least two pixels wide.
void FastSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    const __m128 slopeU = _mm_set1_ps(s.SlopeU), slopeV = _mm_set1_ps(s.SlopeV);
    const __m128 offU = _mm_set1_ps(s.OffU), offV = _mm_set1_ps(s.OffV);
    const __m128 lo = _mm_set1_ps(-EPSILON), maxU = _mm_set1_ps(s.MaxU), maxV = _mm_set1_ps(s.MaxV);
    const __m128 lastU = _mm_set1_ps(static_cast<float>(s.Width - 1));
    const __m128 lastV = _mm_set1_ps(static_cast<float>(s.Height - 1));
    const __m128 zero = _mm_setzero_ps(), texel = _mm_set1_ps(256.0f);
    const __m128i tint = pixels::TintLanes(s.TintFactor);
    const __m128i none = _mm_setzero_si128();
    alignas(16) int32_t iu[4], iv[4];
    for (int x = x0; x <= x1; x += 4) {
        const int n = std::min(4, x1 - x + 1);
        const __m128 xs = _mm_add_ps(_mm_set1_ps(static_cast<float>(x)), _mm_set_ps(3, 2, 1, 0));
        __m128 u = _mm_add_ps(offU, _mm_mul_ps(slopeU, xs)), v = _mm_add_ps(offV, _mm_mul_ps(slopeV, xs));
        __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(u, lo), _mm_cmpge_ps(v, lo)),
                                   _mm_and_ps(_mm_cmple_ps(u, maxU), _mm_cmple_ps(v, maxV)));
        if (n < 4) {
            const __m128i lanes = _mm_cmplt_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(n));
            inside = _mm_and_ps(inside, _mm_castsi128_ps(lanes));
        }
        if (_mm_movemask_ps(inside) == 0) continue;
        u = _mm_min_ps(_mm_max_ps(u, zero), lastU), v = _mm_min_ps(_mm_max_ps(v, zero), lastV);
        const __m128i uWhole = _mm_cvttps_epi32(u), vWhole = _mm_cvttps_epi32(v);
        const __m128i wu = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(u, _mm_cvtepi32_ps(uWhole)), texel));
        const __m128i wv = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(v, _mm_cvtepi32_ps(vWhole)), texel));
        alignas(16) int32_t wx[4], wy[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(iu), uWhole);
        _mm_store_si128(reinterpret_cast<__m128i*>(iv), vWhole);
        _mm_store_si128(reinterpret_cast<__m128i*>(wx), wu);
        _mm_store_si128(reinterpret_cast<__m128i*>(wy), wv);
        __m128i filtered[4];
        for (int k = 0; k < 4; ++k) {
            // The last column's pair starts a pixel earlier, weighing only its right pixel.
            const bool last = iu[k] + 1 >= s.Width;
            const int column = last ? iu[k] - 1 : iu[k];
            const auto across = static_cast<short>(last ? 256 : wx[k]);
            const uint32_t* t = s.Pixels + iv[k] * s.Stride + column;
            const int down = iv[k] + 1 < s.Height ? s.Stride : 0;
            const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t)), none);
            const __m128i bottom =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + down)), none);
            const __m128i column2 = Lerp(top, bottom, _mm_set1_epi16(static_cast<short>(wy[k])));
            const auto keep = static_cast<short>(256 - across);
            const __m128i weighed = _mm_mullo_epi16(
                column2, _mm_set_epi16(across, across, across, across, keep, keep, keep, keep));
            filtered[k] = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
        }
        const auto load = [](const uint32_t* p) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        };

        uint32_t spare[4];
        uint32_t* out = dst + x;
        if (n < 4) {
            std::memcpy(spare, out, static_cast<size_t>(n) * 4);
            out = spare;
        }
        const __m128i beneath = load(out);
        __m128i result[2];
        for (int half = 0; half < 2; ++half) {
            __m128i p = _mm_unpacklo_epi64(filtered[2 * half], filtered[2 * half + 1]);
            if (!s.Plain) p = Div255(_mm_mullo_epi16(p, tint));
            result[half] =
                Over(p, half ? _mm_unpackhi_epi8(beneath, none) : _mm_unpacklo_epi8(beneath, none));
        }
        const __m128i blended = _mm_packus_epi16(result[0], result[1]);
        const __m128i keep = _mm_castps_si128(inside);
        const __m128i merged = _mm_or_si128(_mm_and_si128(keep, blended), _mm_andnot_si128(keep, beneath));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), merged);
        if (n < 4) std::memcpy(dst + x, spare, static_cast<size_t>(n) * 4);
    }
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TURNED_COPY_AVX2 1
#define AVX2 __attribute__((target("avx2")))

// x / 255 rounded in each 16-bit lane, for x up to 255 * 255.
AVX2 inline __m256i Div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// a * (256 - w) + b * w, over 256, in 16-bit lanes.
AVX2 inline __m256i Lerp16(__m256i a, __m256i b, __m256i w) {
    const __m256i iw = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, iw), _mm256_mullo_epi16(b, w)), 8);
}

// Each 64-bit lane of a gathered pair holds a pixel's two texels side by side (left, right);
// unpacked to 16-bit lanes, a 128-bit lane holds the left texel in its low half and the right one
// in its high half. The row below is filtered in by wy (the pixel's weight in every 16-bit lane),
// then the two texels are weighed across by wx (256 - w for the left half, w for the right) and
// summed into the low half.
AVX2 inline __m256i FilterPair(__m256i top, __m256i bottom, __m256i wy, __m256i wx) {
    const __m256i weighed = _mm256_mullo_epi16(Lerp16(top, bottom, wy), wx);
    return _mm256_srli_epi16(_mm256_add_epi16(weighed, _mm256_srli_si256(weighed, 8)), 8);
}

// Premultiplied pixels, tinted unless plain, over those beneath (16-bit lanes).
AVX2 inline __m256i Over16(__m256i c, __m256i d, bool plain, __m256i tint) {
    if (!plain) c = Div255x16(_mm256_mullo_epi16(c, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xff), 0xff);
    return _mm256_add_epi16(
        c, Div255x16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha))));
}

// Eight pixels at a time: FastSpan's arithmetic, lane for lane, so both give the same pixels.
// Each pixel's two texel pairs (its row and the next) are gathered as 64-bit pairs, four pixels
// to a gather, in the order unpacking the pixels beneath lays them out: pixels 0, 1, 4, 5 in one
// and 2, 3, 6, 7 in the other. Eight untinted pixels that come out opaque (a card's face) are
// stored as they are, without reading what is beneath.
AVX2 void WideSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    const __m256 slopeU = _mm256_set1_ps(s.SlopeU), slopeV = _mm256_set1_ps(s.SlopeV);
    const __m256 offU = _mm256_set1_ps(s.OffU), offV = _mm256_set1_ps(s.OffV);
    const __m256 lo = _mm256_set1_ps(-EPSILON), maxU = _mm256_set1_ps(s.MaxU), maxV = _mm256_set1_ps(s.MaxV);
    const __m256 lastU = _mm256_set1_ps(static_cast<float>(s.Width - 1));
    const __m256 lastV = _mm256_set1_ps(static_cast<float>(s.Height - 1));
    const __m256 zero = _mm256_setzero_ps(), texel = _mm256_set1_ps(256.0f);
    const __m256 steps = _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i lanes = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i width = _mm256_set1_epi32(s.Width), height = _mm256_set1_epi32(s.Height);
    const __m256i stride = _mm256_set1_epi32(s.Stride), one = _mm256_set1_epi32(1);
    const __m256i full = _mm256_set1_epi32(256), keepAll = _mm256_set1_epi16(256);
    const __m256i none = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i tint = _mm256_broadcastsi128_si256(pixels::TintLanes(s.TintFactor));
    const auto* source = reinterpret_cast<const long long*>(s.Pixels);
    const auto split = [](__m256i index, __m128i& first, __m128i& second) AVX2 {
        const __m128i low = _mm256_castsi256_si128(index), high = _mm256_extracti128_si256(index, 1);
        first = _mm_unpacklo_epi64(low, high), second = _mm_unpackhi_epi64(low, high);
    };
    for (int x = x0; x <= x1; x += 8) {
        const int n = std::min(8, x1 - x + 1);
        const __m256 xs = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), steps);
        __m256 u = _mm256_add_ps(offU, _mm256_mul_ps(slopeU, xs));
        __m256 v = _mm256_add_ps(offV, _mm256_mul_ps(slopeV, xs));
        __m256 inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(u, lo, _CMP_GE_OQ), _mm256_cmp_ps(v, lo, _CMP_GE_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(u, maxU, _CMP_LE_OQ), _mm256_cmp_ps(v, maxV, _CMP_LE_OQ)));
        if (n < 8)
            inside =
                _mm256_and_ps(inside, _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(n), lanes)));
        const int covered = _mm256_movemask_ps(inside);
        if (covered == 0) continue;
        u = _mm256_min_ps(_mm256_max_ps(u, zero), lastU), v = _mm256_min_ps(_mm256_max_ps(v, zero), lastV);
        const __m256i iu = _mm256_cvttps_epi32(u), iv = _mm256_cvttps_epi32(v);
        __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(u, _mm256_cvtepi32_ps(iu)), texel));
        const __m256i wy =
            _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(v, _mm256_cvtepi32_ps(iv)), texel));
        // The last column's pair starts a pixel earlier, weighing only its right pixel.
        const __m256i last = _mm256_cmpgt_epi32(_mm256_add_epi32(iu, one), _mm256_sub_epi32(width, one));
        const __m256i column = _mm256_add_epi32(iu, last);
        wx = _mm256_blendv_epi8(wx, full, last);
        const __m256i down = _mm256_and_si256(_mm256_cmpgt_epi32(height, _mm256_add_epi32(iv, one)), stride);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(iv, stride), column);
        __m128i atFirst, atSecond, belowFirst, belowSecond;
        split(at, atFirst, atSecond);
        split(_mm256_add_epi32(at, down), belowFirst, belowSecond);
        const __m256i topFirst = _mm256_i32gather_epi64(source, atFirst, 4);
        const __m256i topSecond = _mm256_i32gather_epi64(source, atSecond, 4);
        const __m256i bottomFirst = _mm256_i32gather_epi64(source, belowFirst, 4);
        const __m256i bottomSecond = _mm256_i32gather_epi64(source, belowSecond, 4);

        // Each pixel's weights: wy in both 16-bit halves of its 32-bit lane, wx as (256 - w, w).
        const __m256i wyBoth = _mm256_or_si256(wy, _mm256_slli_epi32(wy, 16));
        const __m256i wxBoth = _mm256_or_si256(wx, _mm256_slli_epi32(wx, 16));
        const __m256i wxKeep = _mm256_sub_epi16(keepAll, wxBoth);
        const __m256i acrossFirst = _mm256_unpacklo_epi32(wxKeep, wxBoth);
        const __m256i acrossSecond = _mm256_unpackhi_epi32(wxKeep, wxBoth);
        // Pixels 0 and 4, 1 and 5 (the first gathers), 2 and 6, 3 and 7 (the second), one to a half.
        const __m256i p04 =
            FilterPair(_mm256_unpacklo_epi8(topFirst, none), _mm256_unpacklo_epi8(bottomFirst, none),
                       _mm256_shuffle_epi32(wyBoth, 0x00), _mm256_shuffle_epi32(acrossFirst, 0x50));
        const __m256i p15 =
            FilterPair(_mm256_unpackhi_epi8(topFirst, none), _mm256_unpackhi_epi8(bottomFirst, none),
                       _mm256_shuffle_epi32(wyBoth, 0x55), _mm256_shuffle_epi32(acrossFirst, 0xfa));
        const __m256i p26 =
            FilterPair(_mm256_unpacklo_epi8(topSecond, none), _mm256_unpacklo_epi8(bottomSecond, none),
                       _mm256_shuffle_epi32(wyBoth, 0xaa), _mm256_shuffle_epi32(acrossSecond, 0x50));
        const __m256i p37 =
            FilterPair(_mm256_unpackhi_epi8(topSecond, none), _mm256_unpackhi_epi8(bottomSecond, none),
                       _mm256_shuffle_epi32(wyBoth, 0xff), _mm256_shuffle_epi32(acrossSecond, 0xfa));
        // As unpacking the pixels beneath lays them out: 0, 1 with 4, 5; 2, 3 with 6, 7.
        __m256i low = _mm256_unpacklo_epi64(p04, p15), high = _mm256_unpacklo_epi64(p26, p37);

        if (s.Plain && covered == 0xff) {
            const __m256i filtered = _mm256_packus_epi16(low, high);
            const __m256i alphas = _mm256_and_si256(filtered, opaque);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, opaque)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), filtered);
                continue;
            }
        }
        uint32_t spare[8];
        uint32_t* out = dst + x;
        if (n < 8) {
            std::memcpy(spare, out, static_cast<size_t>(n) * 4);
            out = spare;
        }
        const __m256i beneath = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
        low = Over16(low, _mm256_unpacklo_epi8(beneath, none), s.Plain, tint);
        high = Over16(high, _mm256_unpackhi_epi8(beneath, none), s.Plain, tint);
        const __m256i blended = _mm256_packus_epi16(low, high);
        const __m256i merged = _mm256_blendv_epi8(beneath, blended, _mm256_castps_si256(inside));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), merged);
        if (n < 8) std::memcpy(dst + x, spare, static_cast<size_t>(n) * 4);
    }
}
#undef AVX2

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void TurnedCopy::Draw(SDL_Surface& output, const SDL_Surface& source, const SDL_FRect& target, double angle,
                      int flip, SDL_Color tint, const SDL_Rect& clip) {
    const int sw = source.w, sh = source.h;
    if (sw <= 0 || sh <= 0 || target.w <= 0 || target.h <= 0 || !CanDrawInto(output)) return;
    SDL_Rect area{};
    const SDL_Rect bounds = Bounds(target, angle);
    const SDL_Rect whole{0, 0, output.w, output.h};
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;

    const Placement p = PlacementOf(target, angle);
    const float kx = static_cast<float>(sw) / target.w, ky = static_cast<float>(sh) / target.h;
    const float fx = (flip & SDL_FLIP_HORIZONTAL) ? -1.0f : 1.0f;
    const float fy = (flip & SDL_FLIP_VERTICAL) ? -1.0f : 1.0f;
    // SDL turns by a right angle exactly; at any other angle its flipped picture sits one source
    // pixel further along the flipped axis, and so does this one.
    const bool right = std::fabs(std::remainder(angle, 90.0)) < 1e-9;
    const float shiftU = fx < 0 && !right ? 1.0f : 0.0f, shiftV = fy < 0 && !right ? 1.0f : 0.0f;

    Sampler s{};
    s.Pixels = static_cast<const uint32_t*>(source.pixels);
    s.Stride = source.pitch / 4, s.Width = sw, s.Height = sh;
    // A pixel is covered when it falls between texel centres, as SDL's turned copies have hard
    // edges.
    s.SlopeU = p.Cos * kx * fx, s.SlopeV = -p.Sin * ky * fy;
    s.MaxU = static_cast<float>(sw - 1) + EPSILON, s.MaxV = static_cast<float>(sh - 1) + EPSILON;
    s.Plain = (tint.r & tint.g & tint.b & tint.a) == 255;
    pixels::TintFactors(tint.r, tint.g, tint.b, tint.a, s.TintFactor);

#ifdef TURNED_COPY_AVX2
    const bool avx2 = HasAvx2();
#endif
    for (int row = area.y; row < area.y + area.h; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - p.CentreY;
        const float u0 = p.Cos * (0.5f - p.CentreX) + p.Sin * dy;
        const float v0 = -p.Sin * (0.5f - p.CentreX) + p.Cos * dy;
        s.OffU = fx * (u0 + target.w / 2) * kx + (fx < 0 ? static_cast<float>(sw) : 0.0f) - 0.5f + shiftU;
        s.OffV = fy * (v0 + target.h / 2) * ky + (fy < 0 ? static_cast<float>(sh) : 0.0f) - 0.5f + shiftV;
        // The row's covered span, widened by a pixel for rounding; each pixel is checked again.
        float from = static_cast<float>(area.x), to = static_cast<float>(area.x + area.w - 1);
        Narrow(s.OffU, s.SlopeU, -EPSILON, s.MaxU, from, to);
        Narrow(s.OffV, s.SlopeV, -EPSILON, s.MaxV, from, to);
        if (to < from) continue;
        const int x0 = std::max(area.x, static_cast<int>(std::floor(from)) - 1);
        const int x1 = std::min(area.x + area.w - 1, static_cast<int>(std::ceil(to)) + 1);
        auto* line = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(output.pixels) + row * output.pitch);
#ifdef TURNED_COPY_AVX2
        if (sw >= 2 && avx2) {
            WideSpan(s, x0, x1, line);
            continue;
        }
#endif
#ifdef __SSE2__
        if (sw >= 2) {
            FastSpan(s, x0, x1, line);
            continue;
        }
#endif
        PlainSpan(s, x0, x1, line);
    }
}

}  // namespace engine
