// Packaged resources through NAsset: each kind by path, the warning for a resource of the wrong
// kind, and sprites over whole textures with the default and the given pivot and scale.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sprite/Texture.h"
#include "korbit/assets/NAsset.h"
#include "korbit/assets/SpritePaths.h"
#include "tests/engine/support/TestSupport.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using korbit::assets::NAsset;
using korbit::assets::NAudioClip;
using korbit::assets::NTextAsset;

// The start of a PNG file: enough for the engine, which reads only the size from the header.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class NAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder.Write("sprites/table/board.png", PngHeader(200, 300));
        Folder.Write("sprites/icons/icon_question_brown@2x.png", PngHeader(192, 192));
        Folder.Write("sounds/ThrowCard.wav", "RIFF");
        Folder.Write("data/xml/init/init_card.xml", "<DataCollection/>");
        Folder.Write("sprites/broken.png", "not a png");
        engine::Resources::SetRoot(Folder.Path());
        engine::Texture::ClearCache();
        NAsset::Init();
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        engine::Texture::ClearCache();
    }
    engine::test::TempFolder Folder;
};

TEST_F(NAssetTest, EveryKindIsReachedByItsPathWithEitherSeparator) {
    LogCapture capture;
    const auto texture = NAsset::GetAsset<engine::Texture>("sprites\\table\\board");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 200);
    EXPECT_EQ(NAsset::GetAsset<engine::Texture>("sprites/table/board"), texture);

    const auto clip = NAsset::GetAsset<NAudioClip>("sounds\\ThrowCard");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name, "sounds/ThrowCard");  // what a sound source plays

    const auto text = NAsset::GetAsset<NTextAsset>("data\\xml/init\\init_card");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "<DataCollection/>");
    EXPECT_EQ(text->Name, "data/xml/init/init_card");

    // The shared icons are written with "\" and reach the pictures.
    EXPECT_NE(NAsset::GetAsset<engine::Texture>(korbit::assets::SpritePaths::ICON_QUESTION_BROWN), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(NAssetTest, MissingIsAnErrorNamingItAndTheWrongKindIsAWarning) {
    LogCapture capture;
    EXPECT_EQ(NAsset::GetAsset<engine::Texture>("sprites/nothing"), nullptr);
    EXPECT_EQ(NAsset::GetSpriteFromPath("sprites/nothing"), nullptr);
    // A name the package does not hold is a packaging fault: said, naming it, once per lookup.
    ASSERT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Asset not found! \"sprites/nothing\""));

    struct Case {
        const char* Path;
        std::shared_ptr<void> Asset;
    };
    const Case wrong[] = {
        {"sounds/ThrowCard", NAsset::GetAsset<engine::Texture>("sounds/ThrowCard")},
        {"sprites/table/board", NAsset::GetAsset<NTextAsset>("sprites/table/board")},
        {"data/xml/init/init_card", NAsset::GetAsset<NAudioClip>("data/xml/init/init_card")},
    };
    for (const Case& c : wrong) {
        EXPECT_EQ(c.Asset, nullptr) << c.Path;
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, std::string("Asset not found! \"") + c.Path + "\""))
            << c.Path;
    }
    // A picture that cannot be read is no texture either; the sprite operations then give null.
    EXPECT_EQ(NAsset::GetSpriteFromPath("sprites/broken"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Asset not found! \"sprites/broken\""));
}

TEST_F(NAssetTest, SpritesCoverTheWholeTextureWithTheDefaultsOrTheGivenValues) {
    const auto texture = NAsset::GetAsset<engine::Texture>("sprites/table/board");
    const engine::Vector2 corner{0, 0};
    struct Case {
        const char* What;
        std::shared_ptr<engine::Sprite> Sprite;
        engine::Vector2 Pivot;
        float Ppu;
    };
    const Case cases[] = {
        {"path", NAsset::GetSpriteFromPath("sprites/table/board"), NAsset::PIVOT_CENTER, 100},
        {"path, ppu", NAsset::GetSpriteFromPath("sprites/table/board", 50.0f), NAsset::PIVOT_CENTER, 50},
        {"path, pivot", NAsset::GetSpriteFromPath("sprites/table/board", corner), corner, 100},
        {"path, pivot, ppu", NAsset::GetSpriteFromPath("sprites/table/board", corner, 200.0f), corner, 200},
        {"texture", NAsset::GetSpriteFromTexture(texture), NAsset::PIVOT_CENTER, 100},
        {"texture, ppu", NAsset::GetSpriteFromTexture(texture, 50.0f), NAsset::PIVOT_CENTER, 50},
        {"texture, pivot", NAsset::GetSpriteFromTexture(texture, corner), corner, 100},
        {"texture, pivot, ppu", NAsset::GetSpriteFromTexture(texture, corner, 200.0f), corner, 200},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.Sprite, nullptr) << c.What;
        EXPECT_EQ(c.Sprite->GetTexture(), texture) << c.What;
        const engine::Rect rect = c.Sprite->TextureRect();
        EXPECT_EQ(rect.X, 0) << c.What;
        EXPECT_EQ(rect.Y, 0) << c.What;
        EXPECT_EQ(rect.Width, 200) << c.What;
        EXPECT_EQ(rect.Height, 300) << c.What;
        EXPECT_EQ(c.Sprite->Pivot().X, c.Pivot.X) << c.What;
        EXPECT_EQ(c.Sprite->Pivot().Y, c.Pivot.Y) << c.What;
        EXPECT_EQ(c.Sprite->PixelsPerUnit(), c.Ppu) << c.What;
    }
    // 200 by 300 pixels at the default 100 per unit: 2 by 3 world units. Every call is a new sprite.
    EXPECT_EQ(cases[0].Sprite->Size().X, 2);
    EXPECT_EQ(cases[0].Sprite->Size().Y, 3);
    EXPECT_NE(NAsset::GetSpriteFromPath("sprites/table/board"), cases[0].Sprite);
    EXPECT_EQ(NAsset::GetSpriteFromTexture(nullptr), nullptr);
}

}  // namespace
