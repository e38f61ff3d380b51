// What a resized window costs the software renderer's texture cache: making the sized copies of
// the table's pictures (its felt, a hand of cards, the card back, an avatar) for the new window
// size, in milliseconds. The cache keeps no decoded picture once its sized copies exist, so a new
// size decodes the files again ("decoded again"); the other figure is the same with the decoded
// pictures still held ("decoded held"), the cost of scaling alone. Each figure is the median of
// REPEATS runs, read from the staged resources.
//
//   bench_resize [RESOURCES]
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

constexpr int REPEATS = 7;
struct Picture {
    const char* Name;
    float ShareOfWidth;  // of the window's width it is drawn at
};
constexpr Picture PICTURES[] = {{"sprites/_themes/common/board_bg_default", 1.0f},
                                {"sprites/_themes/cards/card_back_classic", 0.25f},
                                {"sprites/cards/club/club_12", 0.25f},
                                {"sprites/cards/heart/heart_3", 0.25f},
                                {"sprites/cards/diamond/diamond_1", 0.25f},
                                {"sprites/cards/spade/spade_9", 0.25f},
                                {"sprites/avatars/avatar_allied_01", 0.085f}};

struct Size {
    int Width, Height;
};

Size DrawnSize(const Texture& texture, float share, int window) {
    const int width = std::max(1, static_cast<int>(static_cast<float>(window) * share));
    return {width,
            std::max(1, static_cast<int>(static_cast<float>(width) * texture.Height() / texture.Width()))};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds to make every picture's sized copy for window width `to` after the window was
// `from` wide; with `held`, the decoded pictures are still held (drawn as they are).
double ResizeMs(const std::vector<std::shared_ptr<Texture>>& textures, int from, int to, bool held) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    double ms = 0;
    {
        TextureCache cache(renderer);
        for (size_t i = 0; i < textures.size(); ++i) {
            const Size size = DrawnSize(*textures[i], PICTURES[i].ShareOfWidth, from);
            cache.Sized(*textures[i], size.Width, size.Height);
            if (held) {
                const float scale =
                    static_cast<float>(std::max(from, to)) * PICTURES[i].ShareOfWidth / textures[i]->Width();
                cache.Get(*textures[i], scale);
            }
        }
        cache.EndFrame();
        cache.EndFrame();
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < textures.size(); ++i) {
            const Size size = DrawnSize(*textures[i], PICTURES[i].ShareOfWidth, to);
            cache.Sized(*textures[i], size.Width, size.Height);
        }
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    Resources::SetRoot(argc > 1 ? std::filesystem::path(argv[1])
                                : Resources::FindDefaultRoot(std::filesystem::path(argv[0])));
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Picture& picture : PICTURES) {
        auto texture = Texture::Load(picture.Name);
        if (!texture) {
            std::fprintf(stderr, "missing picture %s among the resources in %s\n", picture.Name,
                         Resources::Root().string().c_str());
            return 1;
        }
        textures.push_back(std::move(texture));
    }
    std::printf("sized copies of %zu table pictures for a new window size, ms (median of %d)\n",
                textures.size(), REPEATS);
    std::printf("%-22s %16s %16s\n", "window width", "decoded again", "decoded held");
    for (const auto& [from, to] : {std::pair{450, 1080}, std::pair{1080, 450}, std::pair{450, 460}}) {
        std::vector<double> again, held;
        for (int run = 0; run < REPEATS; ++run) {
            again.push_back(ResizeMs(textures, from, to, false));
            held.push_back(ResizeMs(textures, from, to, true));
        }
        std::printf("%5d -> %-13d %16.1f %16.1f\n", from, to, Median(again), Median(held));
    }
    return 0;
}
