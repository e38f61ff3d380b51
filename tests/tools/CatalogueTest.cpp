/*
 * Reads the theme and avatar catalogues from fixture files and checks the record counts and the
 * fields of one record from each.
 */
#include <gtest/gtest.h>

#include "tools/artgen/Catalogue.h"

TEST(Catalogue, ReadsThemeFieldsAndColoursFromChildElements) {
    const auto themes = artgen::Catalogue::ReadThemes(std::string(PISTI_TOOLS_FIXTURES) + "/init_theme.xml");
    ASSERT_TRUE(themes.Found);
    ASSERT_TRUE(themes.Error.empty());
    // Fatal on a mismatch, because a shorter list would make the index below run past its end.
    ASSERT_EQ(themes.Entries.size(), 8u);
    const artgen::ThemeEntry& multi = themes.Entries[4];
    EXPECT_EQ(multi.Id, 4);
    EXPECT_EQ(multi.Type, artgen::Catalogue::THEME_MULTI);
    EXPECT_EQ(multi.CardSpriteName, "card_bg_4");
    EXPECT_EQ(multi.IconSpriteName, "theme_icon_4");
    ASSERT_EQ(multi.Colors.size(), 2u);
    // Channels are scaled from 0-255 to 0-1, so 30 is read as about 0.118.
    EXPECT_DOUBLE_EQ(multi.Colors[0].Color.R, 30 / 255.0);
    EXPECT_DOUBLE_EQ(multi.Colors[1].Color.G, 200 / 255.0);
    EXPECT_DOUBLE_EQ(multi.Colors[1].Alpha, 1.0);

    const auto avatars =
        artgen::Catalogue::ReadAvatars(std::string(PISTI_TOOLS_FIXTURES) + "/init_avatar.xml");
    ASSERT_EQ(avatars.Entries.size(), 10u);
    EXPECT_EQ(avatars.Entries[1].Gender, 2);
    EXPECT_EQ(avatars.Entries[1].SpriteName, "avatar_2");
}
