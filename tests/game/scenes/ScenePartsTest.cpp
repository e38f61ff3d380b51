// The scene builders' sprites: made once per picture and shape from the packaged resources, and
// shared by every load of every scene.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/sprite/Texture.h"
#include "game/scenes/SceneParts.h"

namespace {

// Written with forward slashes; the first test asks for the same picture with backslashes too and
// must get the very same sprite.
constexpr const char* WOOD = "sprites/ui/button_wood";

TEST(ScenePartsTest, OneSpritePerPictureAndShapeWhicheverWayThePathIsWritten) {
    const auto picture = scenes::PictureSprite(WOOD);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(scenes::PictureSprite(WOOD), picture);
    EXPECT_EQ(scenes::PictureSprite("sprites\\ui\\button_wood"), picture);
    EXPECT_TRUE(picture->Border().IsZero());

    // The border is part of what tells sprites apart: the sliced sprite is a different object from
    // the plain one, yet both lie over one shared texture.
    const auto sliced = scenes::SlicedSprite(WOOD, 24);
    ASSERT_NE(sliced, nullptr);
    EXPECT_NE(sliced, picture);
    EXPECT_EQ(sliced->GetTexture(), picture->GetTexture());
    EXPECT_EQ(scenes::SlicedSprite(WOOD, 24), sliced);
    EXPECT_EQ(scenes::SlicedSprite(WOOD, 40)->Border().Left, 40);
    // The fourth border value is the top: 30 there gives a sprite apart from the one made with 24.
    const auto header = scenes::SlicedSprite(WOOD, engine::SpriteBorder{24, 24, 24, 30});
    EXPECT_EQ(header->Border().Top, 30);
    EXPECT_NE(header, sliced);

    engine::LogCapture capture;
    EXPECT_EQ(scenes::PictureSprite("sprites/ui/no_such_picture"), nullptr);
    EXPECT_EQ(scenes::SlicedSprite("sprites/ui/no_such_picture", 24), nullptr);
}

TEST(ScenePartsTest, APictureReadAgainGetsSpritesOfItsOwn) {
    const auto before = scenes::PictureSprite(WOOD);
    ASSERT_NE(before, nullptr);
    // The first sprite is still held when the cache is emptied, so the next lookup must not hand
    // it back: the new sprite has to stand on a newly read texture.
    engine::Texture::ClearCache();
    const auto after = scenes::PictureSprite(WOOD);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->GetTexture(), before->GetTexture());
    EXPECT_EQ(scenes::PictureSprite(WOOD), after);
}

}  // namespace
