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

// Positions in the picture are fixed point, 16 bits of fraction: each row's start and step are
// rounded once, and every loop steps them the same way, so all of them sample the same texels.
constexpr int FRACTION = 16;
// How far past the first and last texel centres a pixel still counts as covered: 1/1024 texel.
constexpr int32_t EDGE = 64;
constexpr float EPSILON = 1e-3f;  // the same margin in texels, for narrowing a row's span

// What a row of the turned picture needs: the source, where its first pixel falls in it and the
// step from pixel to pixel (texel centres at whole numbers, fixed point), and the tint.
struct Sampler {
    const uint32_t* Pixels;
    int Stride, Width, Height;
    int32_t StartU, StartV, StepU, StepV;
    int32_t LastU, LastV;    // the last texel centre on each axis
    bool Plain;              // untinted: the picture's pixels as they are
    uint32_t TintFactor[4];  // blue, green, red, alpha: premultiplied tint out of 255
};

// The filter all three loops compute, with weights out of 128: the two texels (column and the
// next) weighed across by f, each row summed to 15 bits, then the row below (none on the last row)
// weighed in by g and rounded to 8 bits. The vector loops do exactly this with their own
// instructions (AVX2's madd of bytes and rounding high multiply; SSE2's 16-bit multiplies).
inline uint32_t Filtered(const Sampler& s, int32_t u, int32_t v) {
    u = std::clamp(u, 0, s.LastU), v = std::clamp(v, 0, s.LastV);
    // The last column's pair starts a texel earlier, weighing only its right texel.
    const int column = std::max(0, std::min(u >> FRACTION, s.Width - 2)), row = v >> FRACTION;
    const int right = s.Width > 1 ? 1 : 0;  // a picture one texel wide weighs it twice
    const int f = (u >> 9) - (column << 7), g = (v >> 9) & 127;
    const uint32_t* t = s.Pixels + row * s.Stride + column;
    const uint32_t* b = v < s.LastV ? t + s.Stride : t;
    uint32_t c = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto at = [shift](const uint32_t* p, int k) {
            return static_cast<int>((p[k] >> shift) & 0xff);
        };
        const int top = (128 - f) * at(t, 0) + f * at(t, right),
                  bottom = (128 - f) * at(b, 0) + f * at(b, right);
        const int mixed = top - (((top - bottom) * g + 64) >> 7);
        c |= static_cast<uint32_t>((mixed + 64) >> 7) << shift;
    }
    return c;
}

// Whether a position lies between the texel centres (with EDGE to spare): SDL's turned copies
// have hard edges.
inline bool Covered(const Sampler& s, int32_t u, int32_t v) {
    return u >= -EDGE && v >= -EDGE && u <= s.LastU + EDGE && v <= s.LastV + EDGE;
}

// The same sampler, started k pixels on (stepped in 32 bits as the loops step it).
Sampler Onward(Sampler s, int k) {
    s.StartU = static_cast<int32_t>(static_cast<uint32_t>(s.StartU) +
                                    static_cast<uint32_t>(k) * static_cast<uint32_t>(s.StepU));
    s.StartV = static_cast<int32_t>(static_cast<uint32_t>(s.StartV) +
                                    static_cast<uint32_t>(k) * static_cast<uint32_t>(s.StepV));
    return s;
}

// Narrows [from, to] of k to where 0 <= start + k * step < last, exactly.
void Within(int32_t start, int32_t step, int32_t last, int64_t& from, int64_t& to) {
    const int64_t lo = -static_cast<int64_t>(start), hi = static_cast<int64_t>(last) - 1 - start;
    if (step == 0) {
        if (lo > 0 || hi < 0) to = from - 1;
        return;
    }
    // lo <= k * step <= hi, with division rounding down and up.
    const auto down = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const auto up = [&](int64_t a, int64_t b) { return -down(-a, b); };
    if (step > 0) {
        from = std::max(from, up(lo, step)), to = std::min(to, down(hi, step));
    } else {
        from = std::max(from, up(hi, step)), to = std::min(to, down(lo, step));
    }
}

// The run of pixels from x0 through x1 whose positions lie between the first texel centre and the
// last one on each axis (short of it): there every pixel is covered, no clamp changes it, its
// column is not the last and the row below exists. Empty when last < first.
void Middle(const Sampler& s, int x0, int x1, int& first, int& last) {
    int64_t from = 0, to = x1 - x0;
    Within(s.StartU, s.StepU, s.LastU, from, to);
    Within(s.StartV, s.StepV, s.LastV, from, to);
    if (from > to) from = 0, to = -1;
    first = x0 + static_cast<int>(from), last = x0 + static_cast<int>(to);
}

// One pixel at a time: sampled, tinted and blended over dst.
void PlainSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    int32_t u = s.StartU, v = s.StartV;
    for (int x = x0; x <= x1; ++x, u += s.StepU, v += s.StepV) {
        if (!Covered(s, u, v)) continue;
        uint32_t c = Filtered(s, u, v);
        if (c >> 24 == 0) continue;
        if (!s.Plain) c = pixels::Tinted(c, s.TintFactor);
        dst[x] = Over(c, dst[x]);
    }
}

// step * n as the lanes step it, wrapping in 32 bits (a picture shrunk thousands of times steps
// by up to 2^29, and the lanes' positions wrap the same way).
inline int32_t Steps(int32_t step, uint32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(step) * n);
}

#ifdef __SSE2__
// Four pixels at a time: positions and coverage in 32-bit lanes, then Filtered's arithmetic for
// each pixel in 16-bit lanes (left texel in the low half, right in the high), tint and blending
// two pixels to a register.
void FastSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    const __m128i stepU = _mm_set1_epi32(Steps(s.StepU, 4)), stepV = _mm_set1_epi32(Steps(s.StepV, 4));
    const __m128i lanes = _mm_set_epi32(3, 2, 1, 0);
    // Lane k starts k steps on.
    const auto ramp = [&](int32_t start, int32_t step) {
        return _mm_add_epi32(_mm_set1_epi32(start), _mm_set_epi32(3 * step, 2 * step, step, 0));
    };
    __m128i u = ramp(s.StartU, s.StepU), v = ramp(s.StartV, s.StepV);
    const __m128i lo = _mm_set1_epi32(-EDGE), hiU = _mm_set1_epi32(s.LastU + EDGE),
                  hiV = _mm_set1_epi32(s.LastV + EDGE);
    const __m128i tint = pixels::TintLanes(s.TintFactor);
    const __m128i none = _mm_setzero_si128(), ones = _mm_set1_epi16(1), round = _mm_set1_epi16(64);
    for (int x = x0; x <= x1; x += 4, u = _mm_add_epi32(u, stepU), v = _mm_add_epi32(v, stepV)) {
        const int n = std::min(4, x1 - x + 1);
        // A lane is outside where any of these differences is negative.
        const __m128i outside =
            _mm_or_si128(_mm_or_si128(_mm_sub_epi32(u, lo), _mm_sub_epi32(hiU, u)),
                         _mm_or_si128(_mm_or_si128(_mm_sub_epi32(v, lo), _mm_sub_epi32(hiV, v)),
                                      _mm_cmpgt_epi32(lanes, _mm_set1_epi32(n - 1))));
        const __m128i inside = _mm_cmpgt_epi32(outside, _mm_set1_epi32(-1));
        if (_mm_movemask_ps(_mm_castsi128_ps(inside)) == 0) continue;
        alignas(16) int32_t us[4], vs[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(us), u);
        _mm_store_si128(reinterpret_cast<__m128i*>(vs), v);
        __m128i filtered[4];
        for (int k = 0; k < 4; ++k) {
            const int32_t pu = std::clamp(us[k], 0, s.LastU), pv = std::clamp(vs[k], 0, s.LastV);
            const int column = std::min(pu >> FRACTION, s.Width - 2), row = pv >> FRACTION;
            const auto f = static_cast<short>((pu >> 9) - (column << 7));
            const auto g = static_cast<short>((pv >> 9) & 127);
            const uint32_t* t = s.Pixels + row * s.Stride + column;
            const uint32_t* b = pv < s.LastV ? t + s.Stride : t;
            const __m128i across =
                _mm_set_epi16(f, f, f, f, static_cast<short>(128 - f), static_cast<short>(128 - f),
                              static_cast<short>(128 - f), static_cast<short>(128 - f));
            const auto weigh = [&](const uint32_t* p) {
                const __m128i w = _mm_mullo_epi16(
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), none), across);
                return _mm_add_epi16(w, _mm_srli_si128(w, 8));
            };
            const __m128i top = weigh(t), bottom = weigh(b);
            // (top - bottom) * g + 64 in 32 bits, as pairs (difference, 1) times (g, 64).
            const __m128i pairs = _mm_unpacklo_epi16(_mm_sub_epi16(top, bottom), ones);
            const __m128i shifted = _mm_srai_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(64 << 16 | g)), 7);
            const __m128i mixed = _mm_sub_epi16(top, _mm_packs_epi32(shifted, shifted));
            filtered[k] = _mm_srli_epi16(_mm_add_epi16(mixed, round), 7);
        }

        uint32_t spare[4];
        uint32_t* out = dst + x;
        if (n < 4) {
            std::memcpy(spare, out, static_cast<size_t>(n) * 4);
            out = spare;
        }
        const __m128i beneath = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        __m128i result[2];
        for (int half = 0; half < 2; ++half) {
            __m128i p = _mm_unpacklo_epi64(filtered[2 * half], filtered[2 * half + 1]);
            if (!s.Plain) p = Div255(_mm_mullo_epi16(p, tint));
            result[half] =
                Over(p, half ? _mm_unpackhi_epi8(beneath, none) : _mm_unpacklo_epi8(beneath, none));
        }
        const __m128i blended = _mm_packus_epi16(result[0], result[1]);
        const __m128i merged =
            _mm_or_si128(_mm_and_si128(inside, blended), _mm_andnot_si128(inside, beneath));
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

// Premultiplied pixels, tinted unless plain, over those beneath (16-bit lanes).
AVX2 inline __m256i Over16(__m256i c, __m256i d, bool plain, __m256i tint) {
    if (!plain) c = Div255x16(_mm256_mullo_epi16(c, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xff), 0xff);
    return _mm256_add_epi16(
        c, Div255x16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha))));
}

// Eight pixels at a time, Filtered's arithmetic lane for lane. The positions' lanes hold pixels
// 0, 1, 4, 5, 2, 3, 6, 7, so that each half loads the texel pairs (64 bits a pixel) in the order
// packing them back to bytes puts in place (loaded one by one: fewer steps than gathering them on
// some processors, no more on others). Each row's pair is filtered across by one madd of
// bytes: its two texels' bytes interleaved by a shuffle, against the weights negated (-(128 - f),
// -f: 128 does not fit a signed byte, -128 does), so the sums come out negated; the row below is
// weighed in by a rounding high multiply. Eight untinted pixels that come out opaque (a card's
// face) are stored as they are, without reading what is beneath. Without edges, x0 through x1 is
// whole groups of Middle's run, where coverage, clamps, the last column and the last row need no
// work.
template <bool EDGES>
AVX2 void WideSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    const __m256i order = _mm256_set_epi32(7, 6, 3, 2, 5, 4, 1, 0);
    const auto ramp = [&](int32_t start, int32_t step) AVX2 {
        return _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_mullo_epi32(order, _mm256_set1_epi32(step)));
    };
    __m256i u = ramp(s.StartU, s.StepU), v = ramp(s.StartV, s.StepV);
    const __m256i stepU = _mm256_set1_epi32(Steps(s.StepU, 8)), stepV = _mm256_set1_epi32(Steps(s.StepV, 8));
    const __m256i edge = _mm256_set1_epi32(EDGE), hiU = _mm256_set1_epi32(s.LastU + EDGE),
                  hiV = _mm256_set1_epi32(s.LastV + EDGE);
    const __m256i zero = _mm256_setzero_si256(), lastU = _mm256_set1_epi32(s.LastU),
                  lastV = _mm256_set1_epi32(s.LastV);
    const __m256i lastColumn = _mm256_set1_epi32(s.Width - 2), stride = _mm256_set1_epi32(s.Stride);
    const __m256i rows = _mm256_set1_epi32(static_cast<int>(0xffff0000u)),
                  place = _mm256_set1_epi32(s.Stride << 16 | 1);
    const __m256i spread = _mm256_set1_epi32(0x00ff00ff), centre = _mm256_set1_epi32(0x00800080);
    const __m256i low7 = _mm256_set1_epi32(127), both = _mm256_set1_epi32(0x01000100);
    const __m256i first = _mm256_set_epi32(3, 3, 2, 2, 1, 1, 0, 0),
                  second = _mm256_set_epi32(7, 7, 6, 6, 5, 5, 4, 4);
    // Each pixel's bytes as left and right texel side by side, channel by channel.
    const __m256i interleave =
        _mm256_broadcastsi128_si256(_mm_set_epi8(15, 11, 14, 10, 13, 9, 12, 8, 7, 3, 6, 2, 5, 1, 4, 0));
    const __m256i round = _mm256_set1_epi16(64), opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i tint = _mm256_broadcastsi128_si256(pixels::TintLanes(s.TintFactor));
    const __m256i lanes = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    for (int x = x0; x <= x1; x += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV)) {
        const int n = EDGES ? std::min(8, x1 - x + 1) : 8;
        __m256i outside = zero, pu = u, pv = v, column = _mm256_srli_epi32(u, FRACTION);
        int missed = 0;
        if constexpr (EDGES) {
            // A lane is outside where any of these is negative.
            outside = _mm256_or_si256(_mm256_or_si256(_mm256_add_epi32(u, edge), _mm256_sub_epi32(hiU, u)),
                                      _mm256_or_si256(_mm256_add_epi32(v, edge), _mm256_sub_epi32(hiV, v)));
            // In pixel order from here on.
            outside = _mm256_permute4x64_epi64(outside, 0xd8);
            if (n < 8)
                outside = _mm256_or_si256(outside, _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(n - 1)));
            missed = _mm256_movemask_ps(_mm256_castsi256_ps(outside));
            if (missed == 0xff) continue;
            pu = _mm256_min_epi32(_mm256_max_epi32(u, zero), lastU);
            pv = _mm256_min_epi32(_mm256_max_epi32(v, zero), lastV);
            column = _mm256_min_epi32(_mm256_srli_epi32(pu, FRACTION), lastColumn);
        }
        const __m256i f = EDGES ? _mm256_sub_epi32(_mm256_srli_epi32(pu, 9), _mm256_slli_epi32(column, 7))
                                : _mm256_and_si256(_mm256_srli_epi32(u, 9), low7);
        const __m256i g = _mm256_and_si256(_mm256_srli_epi32(pv, 9), low7);
        // row * stride + column, from (row, column) as 16-bit halves.
        const __m256i at = _mm256_madd_epi16(_mm256_or_si256(_mm256_and_si256(pv, rows), column), place);
        const __m256i below =
            EDGES ? _mm256_add_epi32(at, _mm256_and_si256(_mm256_cmpgt_epi32(lastV, pv), stride))
                  : _mm256_add_epi32(at, stride);
        alignas(32) int32_t ta[8], ba[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(ta), at);
        _mm256_store_si256(reinterpret_cast<__m256i*>(ba), below);
        const auto pair = [&](int32_t a, int32_t b) AVX2 {
            return _mm_castpd_si128(_mm_loadh_pd(
                _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.Pixels + a))),
                reinterpret_cast<const double*>(s.Pixels + b)));
        };
        const __m256i topLow =
            _mm256_inserti128_si256(_mm256_castsi128_si256(pair(ta[0], ta[1])), pair(ta[2], ta[3]), 1);
        const __m256i topHigh =
            _mm256_inserti128_si256(_mm256_castsi128_si256(pair(ta[4], ta[5])), pair(ta[6], ta[7]), 1);
        const __m256i bottomLow =
            _mm256_inserti128_si256(_mm256_castsi128_si256(pair(ba[0], ba[1])), pair(ba[2], ba[3]), 1);
        const __m256i bottomHigh =
            _mm256_inserti128_si256(_mm256_castsi128_si256(pair(ba[4], ba[5])), pair(ba[6], ba[7]), 1);
        // Across: bytes (-(128 - f), -f) in every 16-bit lane of the pixel; down: g << 8.
        const __m256i across = _mm256_sub_epi8(zero, _mm256_add_epi32(_mm256_mullo_epi32(f, spread), centre));
        const __m256i down = _mm256_mullo_epi32(g, both);
        const auto filter = [&](__m256i top, __m256i bottom, __m256i order2) AVX2 {
            const __m256i weights = _mm256_permutevar8x32_epi32(across, order2);
            const __m256i t = _mm256_maddubs_epi16(_mm256_shuffle_epi8(top, interleave), weights);
            const __m256i b = _mm256_maddubs_epi16(_mm256_shuffle_epi8(bottom, interleave), weights);
            const __m256i mixed = _mm256_add_epi16(
                t, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, t), _mm256_permutevar8x32_epi32(down, order2)));
            return _mm256_srli_epi16(_mm256_sub_epi16(round, mixed), 7);
        };
        const __m256i low = filter(topLow, bottomLow, first), high = filter(topHigh, bottomHigh, second);
        if (s.Plain && missed == 0) {
            const __m256i filtered = _mm256_packus_epi16(low, high);
            if (_mm256_testc_si256(filtered, opaque)) {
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
        __m256i blended =
            _mm256_packus_epi16(Over16(low, _mm256_unpacklo_epi8(beneath, zero), s.Plain, tint),
                                Over16(high, _mm256_unpackhi_epi8(beneath, zero), s.Plain, tint));
        if constexpr (EDGES) {
            blended = _mm256_castps_si256(_mm256_blendv_ps(
                _mm256_castsi256_ps(blended), _mm256_castsi256_ps(beneath), _mm256_castsi256_ps(outside)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), blended);
        if (n < 8) std::memcpy(dst + x, spare, static_cast<size_t>(n) * 4);
    }
}
#undef AVX2

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

int widthLimit = 8;

// How many pixels at a time Draw's loop takes: the widest the processor has, within the limit.
int Widest() {
#ifdef TURNED_COPY_AVX2
    if (widthLimit >= 8 && HasAvx2()) return 8;
#endif
#ifdef __SSE2__
    if (widthLimit >= 4) return 4;
#endif
    return 1;
}

}  // namespace

void TurnedCopy::LimitWidth(int pixels) {
    widthLimit = pixels;
}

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

    // Positions are fixed point in 32 bits: pictures up to LARGEST texels a side, shrunk at most
    // LARGEST times (shrunk more, a picture covers less than a pixel and is not drawn).
    constexpr int LARGEST = 8192;
    const float slopeU = p.Cos * kx * fx, slopeV = -p.Sin * ky * fy;
    if (sw > LARGEST || sh > LARGEST || std::fabs(slopeU) > LARGEST || std::fabs(slopeV) > LARGEST) return;
    constexpr double ONE = 1 << FRACTION;
    Sampler s{};
    s.Pixels = static_cast<const uint32_t*>(source.pixels);
    s.Stride = source.pitch / 4, s.Width = sw, s.Height = sh;
    s.StepU = static_cast<int32_t>(std::lround(slopeU * ONE)),
    s.StepV = static_cast<int32_t>(std::lround(slopeV * ONE));
    s.LastU = (sw - 1) << FRACTION, s.LastV = (sh - 1) << FRACTION;
    s.Plain = (tint.r & tint.g & tint.b & tint.a) == 255;
    pixels::TintFactors(tint.r, tint.g, tint.b, tint.a, s.TintFactor);
    const float maxU = static_cast<float>(sw - 1) + EPSILON, maxV = static_cast<float>(sh - 1) + EPSILON;

    const int widest = Widest();
    for (int row = area.y; row < area.y + area.h; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - p.CentreY;
        const float u0 = p.Cos * (0.5f - p.CentreX) + p.Sin * dy;
        const float v0 = -p.Sin * (0.5f - p.CentreX) + p.Cos * dy;
        const float offU =
            fx * (u0 + target.w / 2) * kx + (fx < 0 ? static_cast<float>(sw) : 0.0f) - 0.5f + shiftU;
        const float offV =
            fy * (v0 + target.h / 2) * ky + (fy < 0 ? static_cast<float>(sh) : 0.0f) - 0.5f + shiftV;
        // The row's covered span, widened by a pixel for rounding; each pixel is checked again.
        float from = static_cast<float>(area.x), to = static_cast<float>(area.x + area.w - 1);
        Narrow(offU, slopeU, -EPSILON, maxU, from, to);
        Narrow(offV, slopeV, -EPSILON, maxV, from, to);
        if (to < from) continue;
        const int x0 = std::max(area.x, static_cast<int>(std::floor(from)) - 1);
        const int x1 = std::min(area.x + area.w - 1, static_cast<int>(std::ceil(to)) + 1);
        s.StartU = static_cast<int32_t>(std::lround((offU + static_cast<double>(slopeU) * x0) * ONE));
        s.StartV = static_cast<int32_t>(std::lround((offV + static_cast<double>(slopeV) * x0) * ONE));
        auto* line = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(output.pixels) + row * output.pitch);
        if (sw < 2) {
            PlainSpan(s, x0, x1, line);
            continue;
        }
#ifdef TURNED_COPY_AVX2
        if (widest >= 8) {
            // The edges with their checks, whole groups of the middle without them.
            int m0 = 0, m1 = 0;
            Middle(s, x0, x1, m0, m1);
            const int groups = (m1 - m0 + 1) / 8;
            if (groups == 0) {
                WideSpan<true>(s, x0, x1, line);
                continue;
            }
            const int m2 = m0 + groups * 8;
            if (m0 > x0) WideSpan<true>(s, x0, m0 - 1, line);
            WideSpan<false>(Onward(s, m0 - x0), m0, m2 - 1, line);
            if (m2 <= x1) WideSpan<true>(Onward(s, m2 - x0), m2, x1, line);
            continue;
        }
#endif
#ifdef __SSE2__
        if (widest >= 4) {
            FastSpan(s, x0, x1, line);
            continue;
        }
#endif
        PlainSpan(s, x0, x1, line);
    }
}

}  // namespace engine
