// What decoding a card costs the texture cache: each card face decoded from its packaged file
// and halved to a level (0 = the file's full size, 1 = its logical size, the level a 450x800
// window shows cards at), uploaded to a software renderer, in microseconds per card. Each figure
// is the median of REPEATS passes over the 52 faces, read from the staged resources.
//
//   bench_decode [RESOURCES]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/sprite/Texture.h"

using namespace engine;

namespace {

constexpr int REPEATS = 9;
constexpr int LEVELS = 4;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per card to decode every face at the level.
double DecodeMicroseconds(TextureCache& cache, const std::vector<std::shared_ptr<Texture>>& cards,
                          int level) {
    // A picture twice as dense as drawn is halved once, and so on.
    const float drawScale = 2.0f / static_cast<float>(1 << level);
    cache.Clear();
    const auto start = std::chrono::steady_clock::now();
    for (const auto& card : cards) {
        if (!cache.Get(*card, drawScale)) return -1;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    return us / static_cast<double>(cards.size());
}

}  // namespace

int main(int argc, char** argv) {
    Resources::SetRoot(argc > 1 ? std::filesystem::path(argv[1])
                                : Resources::FindDefaultRoot(std::filesystem::path(argv[0])));
    std::vector<std::shared_ptr<Texture>> cards;
    for (const char* suit : {"club", "diamond", "heart", "spade"}) {
        for (int rank = 1; rank <= 13; ++rank) {
            const std::string name =
                std::string("sprites/cards/") + suit + "/" + suit + "_" + std::to_string(rank);
            auto texture = Texture::Load(name);
            if (!texture) {
                std::fprintf(stderr, "missing picture %s among the resources in %s\n", name.c_str(),
                             Resources::Root().string().c_str());
                return 1;
            }
            cards.push_back(std::move(texture));
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int status = 0;
    {
        TextureCache cache(renderer);
        std::printf("card faces decoded, us per card (median of %d passes over %zu)\n", REPEATS,
                    cards.size());
        std::printf("%-8s %12s %12s\n", "level", "pixels", "us per card");
        for (int level = 0; level < LEVELS && status == 0; ++level) {
            std::vector<double> runs;
            for (int run = 0; run < REPEATS; ++run) runs.push_back(DecodeMicroseconds(cache, cards, level));
            if (Median(runs) < 0) {
                std::fprintf(stderr, "a card cannot be decoded\n");
                status = 1;
                break;
            }
            std::printf("%-8d %5dx%-6d %12.0f\n", level, cards.front()->PixelWidth() >> level,
                        cards.front()->PixelHeight() >> level, Median(runs));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return status;
}
