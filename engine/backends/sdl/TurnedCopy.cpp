#include "engine/backends/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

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

// A premultiplied pixel over the pixel beneath (the destination's fourth byte blended as alpha).
inline uint32_t Over(uint32_t c, uint32_t d) {
    const uint32_t keep = 255 - (c >> 24);
    return c + (Div255Pair((d & 0x00ff00ffu) * keep) | Div255Pair(((d >> 8) & 0x00ff00ffu) * keep) << 8);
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

#ifndef __SSE2__
// One pixel at a time: sampled, tinted and blended over dst.
void DrawSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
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
        if (!s.Plain) {
            c = Div255((c & 0xff) * s.TintFactor[0]) | Div255(((c >> 8) & 0xff) * s.TintFactor[1]) << 8 |
                Div255(((c >> 16) & 0xff) * s.TintFactor[2]) << 16 |
                Div255((c >> 24) * s.TintFactor[3]) << 24;
        }
        dst[x] = Over(c, dst[x]);
    }
}
#else
// x / 255 rounded in each 16-bit lane, for x up to 255 * 255.
inline __m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// a * (256 - w) + b * w, over 256, in 16-bit lanes (w below 256).
inline __m128i Lerp(__m128i a, __m128i b, __m128i w) {
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}

// Each of the first two 32-bit lanes of v spread over four 16-bit lanes: low pixel, high pixel.
inline __m128i Spread(__m128i v) {
    const __m128i w = _mm_unpacklo_epi16(v, v);
    return _mm_unpacklo_epi32(w, w);
}

// Four pixels at a time: positions and coverage in float lanes, the texels fetched one by one,
// filtering, tint and blending in 16-bit lanes, two pixels to a register.
void DrawSpan(const Sampler& s, int x0, int x1, uint32_t* dst) {
    const __m128 slopeU = _mm_set1_ps(s.SlopeU), slopeV = _mm_set1_ps(s.SlopeV);
    const __m128 offU = _mm_set1_ps(s.OffU), offV = _mm_set1_ps(s.OffV);
    const __m128 lo = _mm_set1_ps(-EPSILON), maxU = _mm_set1_ps(s.MaxU), maxV = _mm_set1_ps(s.MaxV);
    const __m128 lastU = _mm_set1_ps(static_cast<float>(s.Width - 1));
    const __m128 lastV = _mm_set1_ps(static_cast<float>(s.Height - 1));
    const __m128 zero = _mm_setzero_ps(), texel = _mm_set1_ps(256.0f);
    const __m128i tint =
        _mm_set_epi16(static_cast<short>(s.TintFactor[3]), static_cast<short>(s.TintFactor[2]),
                      static_cast<short>(s.TintFactor[1]), static_cast<short>(s.TintFactor[0]),
                      static_cast<short>(s.TintFactor[3]), static_cast<short>(s.TintFactor[2]),
                      static_cast<short>(s.TintFactor[1]), static_cast<short>(s.TintFactor[0]));
    const __m128i full = _mm_set1_epi16(255), none = _mm_setzero_si128();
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
        _mm_store_si128(reinterpret_cast<__m128i*>(iu), uWhole);
        _mm_store_si128(reinterpret_cast<__m128i*>(iv), vWhole);
        // Built from registers: writing the texels to memory and reading them back as one
        // vector would stall on every pixel.
        __m128i a = none, b = none, c = none, d = none;
        for (int k = 3; k >= 0; --k) {
            const uint32_t* t = s.Pixels + iv[k] * s.Stride + iu[k];
            const int right = iu[k] + 1 < s.Width ? 1 : 0, down = iv[k] + 1 < s.Height ? s.Stride : 0;
            const auto push = [](__m128i lanes, uint32_t p) {
                return _mm_or_si128(_mm_slli_si128(lanes, 4), _mm_cvtsi32_si128(static_cast<int>(p)));
            };
            a = push(a, t[0]), b = push(b, t[right]), c = push(c, t[down]), d = push(d, t[down + right]);
        }
        const auto load = [](const uint32_t* p) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        };
        const __m128i wu16 = _mm_packs_epi32(wu, wu), wv16 = _mm_packs_epi32(wv, wv);

        uint32_t spare[4];
        uint32_t* out = dst + x;
        if (n < 4) {
            std::memcpy(spare, out, static_cast<size_t>(n) * 4);
            out = spare;
        }
        const __m128i beneath = load(out);
        __m128i result[2];
        for (int half = 0; half < 2; ++half) {
            const auto part = [&](__m128i p) {
                return half ? _mm_unpackhi_epi8(p, none) : _mm_unpacklo_epi8(p, none);
            };
            const __m128i wx = Spread(half ? _mm_srli_si128(wu16, 4) : wu16);
            const __m128i wy = Spread(half ? _mm_srli_si128(wv16, 4) : wv16);
            __m128i p = Lerp(Lerp(part(a), part(b), wx), Lerp(part(c), part(d), wx), wy);
            if (!s.Plain) p = Div255(_mm_mullo_epi16(p, tint));
            const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xff), 0xff);
            result[half] =
                _mm_add_epi16(p, Div255(_mm_mullo_epi16(part(beneath), _mm_sub_epi16(full, alpha))));
        }
        const __m128i blended = _mm_packus_epi16(result[0], result[1]);
        const __m128i keep = _mm_castps_si128(inside);
        const __m128i merged = _mm_or_si128(_mm_and_si128(keep, blended), _mm_andnot_si128(keep, beneath));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), merged);
        if (n < 4) std::memcpy(dst + x, spare, static_cast<size_t>(n) * 4);
    }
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
    // The tint's colour times its alpha on colour (the picture is premultiplied), its alpha on alpha.
    const uint32_t ta = tint.a;
    s.TintFactor[0] = Div255(tint.b * ta), s.TintFactor[1] = Div255(tint.g * ta);
    s.TintFactor[2] = Div255(tint.r * ta), s.TintFactor[3] = ta;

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
        DrawSpan(s, x0, x1, line);
    }
}

}  // namespace engine
