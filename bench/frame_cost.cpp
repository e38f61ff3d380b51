// Frame cost of the engine with a busy scene: 500 world sprites, 100 UI elements (images and
// labels) and 200 tweens running, in microseconds per frame.
//
//   headless            Engine::Frame on the headless backend, draw list built every frame
//   headless, no draw   the same without building the draw list (logic alone)
//   software surface    the frame plus painting its draw list with SDL's software renderer into
//                       a memory surface (no display), at 450x800, 720x1280 and 1080x1920
//   painting alone      consecutive frames' lists, recorded, painted in turn: what a busy
//                       frame's painting costs without the frame's logic
//
//   bench_frame [WxH...]   only these sizes (for a profiler); all three by default
//
// The pictures are written by the benchmark itself (a card-sized picture at twice its density,
// as the packaged ones are), so the figures do not depend on the staged art. Each figure is the
// median of REPEATS runs after a warm-up; a run is FRAMES frames or RUN_SECONDS, whichever ends
// first (the large software surface takes tens of milliseconds a frame).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int SPRITES = 500;
constexpr int IMAGES = 60;
constexpr int LABELS = 40;
constexpr int MOVE_TWEENS = 150;
constexpr int TURN_TWEENS = 50;
constexpr int WARMUP = 10;
constexpr int FRAMES = 300;
constexpr double RUN_SECONDS = 0.5;
constexpr int REPEATS = 5;
constexpr int RECORDED = 64;

void WritePicture(const std::filesystem::path& file, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 6 || y < 6 || x >= w - 6 || y >= h - 6;
            Uint8* p = row + 4 * x;
            p[0] = edge ? 200 : 250, p[1] = edge ? 195 : static_cast<Uint8>(247 - (x * y) % 40),
            p[2] = edge ? 185 : 240;
            p[3] = 255;
        }
    }
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

void BuildScene() {
    Random random(7);
    Node* cameraNode = Node::Create("Camera");
    cameraNode->SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->Size = 6.4f;
    camera->BackgroundColor = {23 / 255.0f, 165 / 255.0f, 80 / 255.0f};

    auto card = Sprite::Create(Texture::Load("bench/card"), {0.5f, 0.5f}, 100);
    auto button = Texture::Load("bench/button");
    std::vector<Node*> sprites;
    for (int i = 0; i < SPRITES; ++i) {
        Node* node = Node::Create("Sprite " + std::to_string(i));
        node->SetPosition({random.Range(-3.6f, 3.6f), random.Range(-6.4f, 6.4f), 0});
        node->SetLocalScale({0.5f, 0.5f, 1});
        auto* renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetSprite(card);
        renderer->SetSortingOrder(i % 7);
        sprites.push_back(node);
    }
    // Long tweens, so all of them run for the whole measurement.
    for (int i = 0; i < MOVE_TWEENS; ++i) {
        Tween::Move(sprites[static_cast<size_t>(i)],
                    {random.Range(-3.6f, 3.6f), random.Range(-6.4f, 6.4f), 0}, 1000)
            .SetEase(Ease::OutQuint);
    }
    for (int i = 0; i < TURN_TWEENS; ++i) {
        Tween::LocalRotate(sprites[static_cast<size_t>(MOVE_TWEENS + i)], {0, 0, 170}, 1000);
    }

    Node* canvas = Canvas::Create("Canvas")->GetNode();
    for (int i = 0; i < IMAGES; ++i) {
        Node* node = canvas->CreateChild("Image " + std::to_string(i));
        auto* image = node->AddComponent<Image>();
        if (i % 2 == 0) {
            image->SetSprite(Sprite::Create(button, {0, 0, button->Width(), button->Height()}, {0.5f, 0.5f},
                                            100, SpriteBorder{24, 24, 24, 24}));
            image->Type = Image::DrawType::Sliced;
        } else {
            image->SetColor({0.43f, 0.27f, 0.16f, 0.8f});
        }
        node->Rect()->Place(
            {-300.0f + 60.0f * static_cast<float>(i % 10), -560.0f + 60.0f * static_cast<float>(i / 10)},
            {110, 50});
    }
    for (int i = 0; i < LABELS; ++i) {
        Node* node = canvas->CreateChild("Label " + std::to_string(i));
        auto* label = node->AddComponent<Label>();
        label->SetText("Score " + std::to_string(i * 37));
        label->FontSize = 28;
        label->Bold = i % 2 == 0;
        node->Rect()->Place(
            {-270.0f + 135.0f * static_cast<float>(i % 5), 560.0f - 50.0f * static_cast<float>(i / 5)},
            {130, 40});
    }
}

// Median microseconds per frame of REPEATS runs.
double Measure(const std::function<void()>& frame) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < WARMUP; ++i) frame();
    std::vector<double> runs;
    for (int r = 0; r < REPEATS; ++r) {
        const auto start = Clock::now();
        int frames = 0;
        std::chrono::duration<double> spent{};
        do {
            frame();
            ++frames;
            spent = Clock::now() - start;
        } while (frames < FRAMES && spent.count() < RUN_SECONDS);
        runs.push_back(spent.count() * 1e6 / frames);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Vector2Int> sizes;
    for (int i = 1; i < argc; ++i) {
        Vector2Int size;
        if (std::sscanf(argv[i], "%dx%d", &size.X, &size.Y) != 2 || size.X <= 0 || size.Y <= 0) {
            std::fprintf(stderr, "usage: %s [WxH...]\n", argv[0]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) sizes = {{450, 800}, {720, 1280}, {1080, 1920}};
    const auto folder =
        std::filesystem::temp_directory_path() / ("pisti-bench-" + std::to_string(std::random_device{}()));
    WritePicture(folder / "bench" / "card@2x.png", 360, 504);
    WritePicture(folder / "bench" / "button@2x.png", 320, 128);
    Resources::SetRoot(folder);

    std::printf(
        "Frame cost: %d sprites (%d moving, %d turning), %d UI images, %d labels, %d tweens running\n",
        SPRITES, MOVE_TWEENS, TURN_TWEENS, IMAGES, LABELS, MOVE_TWEENS + TURN_TWEENS);
    std::printf("median of %d runs of up to %d frames or %.1f s, microseconds per frame\n\n", REPEATS, FRAMES,
                RUN_SECONDS);
    for (const Vector2Int size : sizes) {
        Headless app(size);
        BuildScene();
        app.Step();
        size_t items = app.LastDrawList().Items.size();
        if (size.X == 450) {
            app.SetRendering(false);
            std::printf("  %-44s %9.1f\n", "headless, no draw list", Measure([&] { app.Step(); }));
            app.SetRendering(true);
            std::printf("  %-44s %9.1f   (%zu draw items)\n", "headless, draw list built",
                        Measure([&] { app.Step(); }), items);
        }
        SurfaceRenderer target(size);
        const std::string label =
            "SDL software into a " + std::to_string(size.X) + "x" + std::to_string(size.Y) + " surface";
        std::printf("  %-44s %9.1f\n", label.c_str(), Measure([&] {
                        app.Step();
                        target.Paint(app.LastDrawList());
                    }));
        // Consecutive frames' lists painted in turn, so each paint repaints what moved and turned
        // since the last; more of them than the painter keeps turned copies for.
        std::vector<DrawList> lists;
        for (int i = 0; i < RECORDED; ++i) {
            app.Step();
            lists.push_back(app.LastDrawList());
        }
        size_t next = 0;
        std::printf("  %-44s %9.1f\n", "  of which painting alone", Measure([&] {
                        target.Paint(lists[next]);
                        next = (next + 1) % lists.size();
                    }));
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
