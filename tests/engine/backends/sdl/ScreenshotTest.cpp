// A scene built with the engine, run on the virtual clock and painted without a display: what the
// screenshot mode does.
#include <gtest/gtest.h>

#include "engine/backends/headless/Headless.h"
#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/backends/sdl/SdlTestSupport.h"

namespace engine::test {
namespace {

TEST(Screenshot, EngineSceneAfterATweenIsPaintedAndWrittenAsPng) {
    TempFolder folder;
    Headless app({90, 160});
    Node* cameraNode = Node::Create("Camera");
    cameraNode->SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->Size = 8;  // 10 pixels per unit on a 160 pixel high viewport
    camera->BackgroundColor = {0, 0.5f, 0};
    // A 2x2 unit red square that flies from the bottom left to the top right in half a second.
    Node* square = Node::Create("Square");
    square->SetPosition({-3, -6, 0});
    auto* sprite = square->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Texture::Create("square", 200, 200), {0.5f, 0.5f}, 100));
    sprite->SetColor({1, 0, 0});
    Tween::Move(square, {2, 5, 0}, 0.5f).SetEase(Ease::OutQuint);
    // A blue UI bar along the bottom of the canvas, over the world.
    Node* bar = Canvas::Create("Canvas")->GetNode()->CreateChild("Bar");
    bar->AddComponent<Image>()->SetColor({0, 0, 1});
    bar->Rect()->Place({0, -600}, {720, 80});

    app.Advance(1.0);
    SurfaceRenderer target({90, 160});
    target.Paint(app.GetEngine().BuildDrawList());
    const auto file = folder.Path() / "shot.png";
    ASSERT_TRUE(target.SavePng(file));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgba->w, 90);
    EXPECT_EQ(rgba->h, 160);
    // The square landed around (2, 5): pixel (45 + 20, 80 - 50).
    EXPECT_EQ(at(65, 30), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(at(15, 140 - 5), (std::vector<int>{0, 128, 0}));  // where it started: felt again
    EXPECT_EQ(at(45, 157), (std::vector<int>{0, 0, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

}  // namespace
}  // namespace engine::test
