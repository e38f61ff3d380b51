#include "engine/backends/sdl/TurnedCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// 65536 / a, to take premultiplied colour back to straight without dividing per pixel.
const std::array<uint32_t, 256>& Reciprocals() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t a = 1; a < 256; ++a) t[a] = (65536u + a / 2) / a;
        return t;
    }();
    return table;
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

TurnedCopy::~TurnedCopy() {
    Release();
}

void TurnedCopy::Release() {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _renderer = nullptr;
    _width = _height = 0;
}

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

bool TurnedCopy::Compute(const SDL_Surface& source, const SDL_FRect& target, double angle, int flip,
                         SDL_Color tint, const SDL_Rect& area, Uint32* out, int pitch) {
    const int sw = source.w, sh = source.h;
    if (sw <= 0 || sh <= 0 || target.w <= 0 || target.h <= 0) return false;
    const Placement p = PlacementOf(target, angle);
    const auto* pixels = static_cast<const uint32_t*>(source.pixels);
    const int stride = source.pitch / 4;
    const float kx = static_cast<float>(sw) / target.w, ky = static_cast<float>(sh) / target.h;
    const float fx = (flip & SDL_FLIP_HORIZONTAL) ? -1.0f : 1.0f;
    const float fy = (flip & SDL_FLIP_VERTICAL) ? -1.0f : 1.0f;
    // SDL turns by a right angle exactly; at any other angle its flipped picture sits one source
    // pixel further along the flipped axis, and so does this one.
    const bool right = std::fabs(std::remainder(angle, 90.0)) < 1e-9;
    const float shiftU = fx < 0 && !right ? 1.0f : 0.0f, shiftV = fy < 0 && !right ? 1.0f : 0.0f;
    // The source position (texel centres at whole numbers) of output pixel x on a row is
    // offset + slope * x on each axis. A pixel is covered when it falls between texel centres,
    // as SDL's turned copies have hard edges.
    const float slopeU = p.Cos * kx * fx, slopeV = -p.Sin * ky * fy;
    constexpr float EPSILON = 1e-3f;
    const float maxU = static_cast<float>(sw - 1) + EPSILON, maxV = static_cast<float>(sh - 1) + EPSILON;
    const auto& reciprocal = Reciprocals();
    const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    const bool plain = (tr & tg & tb & ta) == 255;
    const auto clamped = [&](int x, int y) {
        return pixels[std::min(y, sh - 1) * stride + std::min(x, sw - 1)];
    };

    bool covered = false;
    for (int row = 0; row < area.h; ++row) {
        Uint32* line = out + static_cast<ptrdiff_t>(row) * pitch;
        std::memset(line, 0, static_cast<size_t>(area.w) * 4);
        const float dy = static_cast<float>(area.y + row) + 0.5f - p.CentreY;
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
        for (int x = x0; x <= x1; ++x) {
            float u = offU + slopeU * static_cast<float>(x), v = offV + slopeV * static_cast<float>(x);
            if (u < -EPSILON || v < -EPSILON || u > maxU || v > maxV) continue;
            u = std::max(u, 0.0f), v = std::max(v, 0.0f);
            const int ix = static_cast<int>(u), iy = static_cast<int>(v);
            const auto wx = static_cast<uint32_t>((u - static_cast<float>(ix)) * 256.0f);
            const auto wy = static_cast<uint32_t>((v - static_cast<float>(iy)) * 256.0f);
            uint32_t c = 0;
            if (ix + 1 < sw && iy + 1 < sh) {
                const uint32_t* t = pixels + iy * stride + ix;
                c = Lerp(Lerp(t[0], t[1], wx), Lerp(t[stride], t[stride + 1], wx), wy);
            } else {
                c = Lerp(Lerp(clamped(ix, iy), clamped(ix + 1, iy), wx),
                         Lerp(clamped(ix, iy + 1), clamped(ix + 1, iy + 1), wx), wy);
            }
            const uint32_t a = c >> 24;
            if (a == 0) continue;
            covered = true;
            if (a == 255 && plain) {  // most of a card: its colour as it is
                line[x - area.x] = c;
                continue;
            }
            // Straight colour for SDL's blending: premultiplied over alpha, tinted; the tint's
            // alpha scales alpha only.
            const uint32_t inv = reciprocal[a];
            const auto straight = [&](uint32_t premultiplied, uint32_t t) {
                return std::min<uint32_t>(
                    255,
                    static_cast<uint32_t>((static_cast<uint64_t>(premultiplied * t) * inv + 32768) >> 16));
            };
            line[x - area.x] = ((a * ta + 127) / 255) << 24 | straight((c >> 16) & 0xff, tr) << 16 |
                               straight((c >> 8) & 0xff, tg) << 8 | straight(c & 0xff, tb);
        }
    }
    return covered;
}

bool TurnedCopy::Draw(SDL_Renderer* renderer, const SDL_Surface& source, const SDL_FRect& target,
                      double angle, int flip, SDL_Color tint, const SDL_Rect& clip) {
    SDL_Rect area{};
    const SDL_Rect bounds = Bounds(target, angle);
    if (!SDL_IntersectRect(&bounds, &clip, &area)) return true;
    if (renderer != _renderer || area.w > _width || area.h > _height) {
        const int w = std::max(area.w, renderer == _renderer ? _width : 0);
        const int h = std::max(area.h, renderer == _renderer ? _height : 0);
        Release();
        _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!_texture) return false;
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        _renderer = renderer, _width = w, _height = h;
    }
    // Copies already queued may still read the texture's last contents.
    SDL_RenderFlush(renderer);
    const SDL_Rect part{0, 0, area.w, area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_texture, &part, &pixels, &pitch) != 0) return false;
    const bool covered =
        Compute(source, target, angle, flip, tint, area, static_cast<Uint32*>(pixels), pitch / 4);
    SDL_UnlockTexture(_texture);
    if (covered) SDL_RenderCopy(renderer, _texture, &part, &area);
    return true;
}

}  // namespace engine
