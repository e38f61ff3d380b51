// Textures from the packaged resources (size from the PNG header, density from "@2x"), sprite
// sizes in world units, and the camera's screen-to-world conversion.
#include "engine/resources/Resources.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteRenderer.h"
#include "tests/engine/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Writes the first bytes of a PNG: enough for the header reader.
void WritePngHeader(const fs::path& file, uint32_t width, uint32_t height) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(signature), 8);
    const unsigned char ihdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(ihdr), 8);
    // Width, then height, each with the most significant byte first as PNG stores them: 300 is
    // written as 0, 0, 1, 44.
    for (uint32_t v : {width, height}) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24),
                                        static_cast<unsigned char>(v >> 16),
                                        static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
    }
    // The file ends after these bytes, with no checksum or pixel data, so it is of use only to
    // code that stops at the header.
    const unsigned char rest[5] = {8, 6, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), 5);
}

// Gives each test a small resource tree of its own with known picture sizes, and points the
// process-wide resource root at it. The former root comes back when the test ends.
class SpriteTest : public EngineTest {
protected:
    SpriteTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _root = fs::temp_directory_path() / ("engine-sprite-test-" + std::to_string(::getpid()));
        WritePngHeader(_root / "sprites" / "cards" / "back.png", 200, 300);
        // Twice the pixels of the card at twice the density, so both pictures should come out at
        // the same size.
        WritePngHeader(_root / "sprites" / "icons" / "star@2x.png", 400, 600);
        // An existing resource that is not a picture, and below it one that is a picture by name
        // only.
        std::ofstream(_root / "sounds" / "ThrowCard.wav") << "RIFF";
        std::ofstream(_root / "sprites" / "broken.png") << "not a picture";
        _previous = Resources::Root();
        Resources::SetRoot(_root);
        // Textures are shared by resource name, so any loaded from the former root must go before
        // a test asks for the same name.
        Texture::ClearCache();
    }
    ~SpriteTest() override {
        // Undone in this order so that neither the root nor the cache refers to the folder once it
        // is deleted.
        Resources::SetRoot(_previous);
        Texture::ClearCache();
        fs::remove_all(_root);
    }

private:
    fs::path _root;
    fs::path _previous;
};

TEST_F(SpriteTest, TextureSizeComesFromThePngHeaderAndDensity) {
    // Backslashes are accepted as separators, and both spellings must lead to the same texture
    // object.
    auto back = Texture::Load("sprites\\cards\\back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back, Texture::Load("sprites/cards/back"));  // one texture per resource
    EXPECT_EQ(back->Width(), 200);
    EXPECT_EQ(back->Height(), 300);
    // Asked for without the "@2x" suffix; the loader finds the dense file by itself. Its 400
    // pixels over density 2 give a width of 200.
    auto star = Texture::Load("sprites/icons/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Density(), 2);
    EXPECT_EQ(star->PixelWidth(), 400);
    EXPECT_EQ(star->Width(), 200);
}

TEST_F(SpriteTest, MissingOrWrongKindOfResourceGivesNoTexture) {
    EXPECT_EQ(Texture::Load("sprites/cards/none"), nullptr);
    EXPECT_EQ(Texture::Load("sounds/ThrowCard"), nullptr);
    EXPECT_EQ(Texture::Load("../outside"), nullptr);
    // Starts only now, so the one warning counted belongs to the broken picture.
    LogCapture capture;
    EXPECT_EQ(Texture::Load("sprites/broken"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

// The size is checked from the header alone: nothing larger than the game draws is decoded.
TEST_F(SpriteTest, APictureLargerThanTheGameDrawsIsRefusedFromItsHeader) {
    // The limit itself must load, while one pixel more on either side must not.
    const struct {
        const char* Name;
        uint32_t Width, Height;
        bool Loads;
    } cases[] = {
        {"largest", Texture::MAX_SIDE, Texture::MAX_SIDE, true},
        {"wide", Texture::MAX_SIDE + 1, 10, false},
        {"tall", 10, Texture::MAX_SIDE + 1, false},
        {"huge", 60000, 60000, false},
    };
    for (const auto& c : cases)
        WritePngHeader(Resources::Root() / "sprites" / (std::string(c.Name) + ".png"), c.Width, c.Height);
    // The pictures were added after the root was set, so the resources have to be looked up afresh
    // before they can be loaded.
    Resources::Refresh();
    for (const auto& c : cases) {
        LogCapture capture;
        const auto texture = Texture::Load(std::string("sprites/") + c.Name);
        EXPECT_EQ(texture != nullptr, c.Loads) << c.Name;
        // An assertion, because the first captured line is read next.
        ASSERT_EQ(capture.Count(LogLevel::Warning), c.Loads ? 0u : 1u) << c.Name;
        if (!c.Loads) {
            EXPECT_NE(capture.Lines()[0].Message.find(std::string(c.Name) + ".png"), std::string::npos);
        }
    }
}

TEST_F(SpriteTest, SpriteSizeIsPixelsOverPixelsPerUnitAroundItsPivot) {
    // At 100 pixels per unit, 200 by 300 gives 2 by 3. The star arrives at the same size because
    // its 400 by 600 pixels are halved by its density first.
    for (const char* name : {"sprites/cards/back", "sprites/icons/star"}) {
        auto sprite = Sprite::Create(Texture::Load(name), {0.5f, 0.5f}, 100);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Size(), (Vector2{2, 3})) << name;
        EXPECT_EQ(sprite->GetBounds(), (Bounds{{0, 0, 0}, {2, 3, 0}}));
    }
    auto corner = Sprite::Create(Texture::Load("sprites/cards/back"), {0, 0}, 100);
    // A pivot in the corner puts the origin there, so the centre lies half the size away: 2 / 2 =
    // 1 and 3 / 2 = 1.5.
    EXPECT_EQ(corner->GetBounds().Center, (Vector3{1, 1.5f, 0}));
    // A renderer's bounds follow its node.
    Node* node = Node::Create("Card");
    node->SetPosition({1, 2, -1});
    // A quarter turn swaps the sides, so the 2 by 3 sprite covers 3 by 2. The rotation is computed
    // in floating point, hence the tolerance below.
    node->SetLocalAngle(90);
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(Texture::Load("sprites/cards/back"), {0.5f, 0.5f}, 100));
    const Bounds bounds = renderer->GetBounds();
    EXPECT_NEAR(bounds.Size.X, 3, 1e-5);
    EXPECT_NEAR(bounds.Size.Y, 2, 1e-5);
    EXPECT_EQ(bounds.Center, (Vector3{1, 2, -1}));
}

TEST_F(SpriteTest, CameraConvertsBetweenScreenAndWorld) {
    Node* node = Node::Create("Camera");
    node->SetPosition({1, 2, -10});
    auto* camera = node->AddComponent<Camera>();
    // Half the visible height in world units: the screen spans 16 units, and 1280 / 16 = 80 pixels
    // per unit.
    camera->Size = 8;
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FLOAT_EQ(camera->Aspect(), 9.0f / 16.0f);
    // The screen centre is the camera's position; 80 pixels per unit on a 1280 pixel screen.
    EXPECT_EQ(camera->ScreenToWorld({360, 640, 0}), (Vector3{1, 2, -10}));
    // 80 pixels right of the centre is one unit, so x is 1 + 1 = 2; 160 pixels below it is two
    // units, so y is 2 - 2 = 0. The third value is the distance from the camera: -10 + 10 = 0.
    EXPECT_EQ(camera->ScreenToWorld({440, 480, 10}), (Vector3{2, 0, 0}));
    EXPECT_EQ(camera->WorldToScreen({2, 0, 0}), (Vector3{440, 480, 10}));
    // A camera on an inactive node no longer counts as the main one.
    node->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine::testing
