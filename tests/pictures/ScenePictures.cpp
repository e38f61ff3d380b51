#include "tests/pictures/ScenePictures.h"

#include <cstdio>
#include <optional>

#include "apps/pisti-sim/MatchSimulator.h"
#include "engine/backends/headless/Headless.h"
#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "game/managers/SceneNames.h"
#include "game/play/CardHolders.h"
#include "game/play/Game.h"
#include "game/play/GameManager.h"
#include "game/scenes/Scenes.h"
#include "game/table/CardAnimationManager.h"

namespace pictures {

namespace {

// Seeds whose first match (to a low end score) the user wins, and loses.
constexpr uint64_t WON_SEED = 3;
constexpr uint64_t LOST_SEED = 2;
constexpr int END_SCORE = 1;

std::string SizeName(engine::Vector2Int size) {
    return std::to_string(size.X) + "x" + std::to_string(size.Y);
}

// The frame as a window shows it: painted after the frame before it, and once more, so the
// painter's layers kept from frame to frame are what shows, with whatever moved in that frame
// painted over them.
SurfacePtr Paint(engine::Headless& app) {
    engine::SurfaceRenderer renderer(app.ScreenSize());
    if (!renderer.IsValid()) return nullptr;
    renderer.Paint(app.GetEngine().BuildDrawList());
    app.Step();
    renderer.Paint(app.GetEngine().BuildDrawList());
    return SurfacePtr(SDL_ConvertSurfaceFormat(renderer.Surface(), SDL_PIXELFORMAT_RGBA32, 0));
}

void Add(std::vector<ScenePicture>& out, const std::string& name, engine::Vector2Int size,
         SurfacePtr pixels) {
    if (!pixels) {
        std::fprintf(stderr, "no picture of %s at %s\n", name.c_str(), SizeName(size).c_str());
        return;
    }
    out.push_back({name + "-" + SizeName(size), std::move(pixels)});
}

SurfacePtr StartScene(engine::Vector2Int size) {
    engine::Random::Global().Seed(1);
    engine::Headless app(size);
    scenes::RegisterScenes();
    // Entered directly, the start menu comes after the splash, which loads the user's documents.
    if (!engine::Scenes::Load(ToString(SceneNames::Start))) return nullptr;
    if (!app.RunFast([] { return engine::Scenes::ActiveName() == ToString(SceneNames::Start); }, 10))
        return nullptr;
    app.Step(0);
    app.Advance(3 - engine::Headless::FRAME_TIME);
    return Paint(app);
}

GameManager* FindGame(engine::Headless& app) {
    engine::Node* node = app.GetEngine().ActiveScene().Find("GameManager");
    return node ? node->GetComponent<GameManager>() : nullptr;
}

// The dealt table once the user's first card has left the hand and is half-way to the pile.
SurfacePtr TableMidMatch(engine::Vector2Int size) {
    engine::Random::Global().Seed(3);
    engine::Headless app(size);
    scenes::RegisterScenes();
    Game::SetSceneAfterSplash(ToString(SceneNames::Game));
    engine::Scenes::Load(ToString(SceneNames::Init));
    const auto dealt = [&] {
        GameManager* game = FindGame(app);
        return game && game->CardHolders->Player_1->GetCount() == 4 &&
               game->CardAnimationManager->onMovingCardCount() == 0;
    };
    SurfacePtr pixels;
    if (app.RunFast(dealt, 30)) {
        app.Advance(1);
        GameManager* game = FindGame(app);
        const Card* card = game->CardHolders->Player_1->Cards().front().Get();
        app.PressWorld(card->GetNode()->Position().XY());
        app.Step(0);
        app.Advance(0.15 - engine::Headless::FRAME_TIME);
        pixels = Paint(app);
    }
    Game::SetSceneAfterSplash(ToString(SceneNames::Start));
    return pixels;
}

// The popup that ends a simulated match, at rest.
SurfacePtr MatchEnd(engine::Vector2Int size, uint64_t seed, bool& userWon) {
    sim::SimOptions options;
    options.Seed = seed;
    options.EndScore = END_SCORE;
    sim::MatchSimulator simulator(options, nullptr);
    SurfacePtr pixels;
    simulator.OnMatchFinished = [&](const sim::MatchRecord& match) {
        userWon = match.Winner == static_cast<int>(PlayerId::One);
        engine::Headless& app = simulator.App();
        app.SetScreenSize(size);
        app.Step(0);
        pixels = Paint(app);  // the popup rests: the next frame is the same
    };
    const sim::SimSummary summary = simulator.Run();
    Game::SetSceneAfterSplash(ToString(SceneNames::Start));
    if (!summary.Error.empty()) std::fprintf(stderr, "match end: %s\n", summary.Error.c_str());
    return pixels;
}

}  // namespace

std::vector<ScenePicture> CaptureScenePictures(engine::Vector2Int size) {
    std::vector<ScenePicture> out;
    Add(out, "start", size, StartScene(size));
    Add(out, "table", size, TableMidMatch(size));
    for (const auto& [name, seed, won] :
         {std::tuple{"won", WON_SEED, true}, std::tuple{"lost", LOST_SEED, false}}) {
        bool userWon = false;
        SurfacePtr pixels = MatchEnd(size, seed, userWon);
        if (pixels && userWon != won) {
            std::fprintf(stderr, "seed %llu no longer ends in a %s match\n",
                         static_cast<unsigned long long>(seed), name);
            pixels.reset();
        }
        Add(out, name, size, std::move(pixels));
    }
    return out;
}

}  // namespace pictures
