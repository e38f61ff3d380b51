// What one turned card costs TurnedCopy::Draw straight into a window's pixels: a card of
// random opaque colour with transparent corners drawn at a few angles and sub-pixel places into
// a 1080x1920 output, at the sizes the table shows cards at in a small and a large window,
// untinted and tinted. Prints microseconds per card and a checksum of the output (the same
// pixels give the same checksum).
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/backends/sdl/TurnedCopy.h"

namespace {

SDL_Surface* MakeCard(int w, int h) {
    SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    uint32_t seed = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint32_t v = (seed >> 8) | 0xff000000u;
            if ((x < 6 || x >= w - 6) && (y < 6 || y >= h - 6)) v = 0;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(card->pixels) + y * card->pitch)[x] = v;
        }
    return card;
}

uint64_t Checksum(const SDL_Surface& s) {
    uint64_t check = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            check = check * 31 +
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch)[x];
    return check;
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    constexpr int W = 1080, H = 1920;
    const struct {
        const char* Name;
        int W, H;
        SDL_Color Tint;
    } cases[] = {{"270x378", 270, 378, {255, 255, 255, 255}},
                 {"270x378 tinted", 270, 378, {200, 180, 160, 255}},
                 {"270x378 faint", 270, 378, {255, 255, 255, 128}},
                 {"113x158", 113, 158, {255, 255, 255, 255}}};
    const double angles[] = {-12.5, 3.7, 18.2, -7.1};
    const SDL_Rect all{0, 0, W, H};
    for (const auto& c : cases) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* card = MakeCard(c.W, c.H);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i) {
            const SDL_FRect target{300.3f + static_cast<float>(i % 7), 500.6f + static_cast<float>(i % 5),
                                   static_cast<float>(c.W - 1), static_cast<float>(c.H - 1)};
            engine::TurnedCopy::Draw(*out, *card, target, angles[i % 4], 0, c.Tint, all);
        }
        const auto end = std::chrono::steady_clock::now();
        std::printf("%-16s %7.1f us per card, check %016llx\n", c.Name,
                    std::chrono::duration<double, std::micro>(end - start).count() / repeats,
                    static_cast<unsigned long long>(Checksum(*out)));
        SDL_FreeSurface(card);
        SDL_FreeSurface(out);
    }
}
