/*
 * Runs a table of catalogue names through ResourceName::Join, which must give a path below the
 * folder or nothing, and checks the file name built for a finished resource.
 */
#include <gtest/gtest.h>

#include "tools/artgen/ResourceName.h"

using artgen::ResourceName;

TEST(ResourceName, JoinsCatalogueNamesAndRefusesOnesThatLeaveTheFolder) {
    struct Case {
        const char* Name;
        const char* Joined;  // nullptr: refused
    };
    // Backslashes count as separators: "sub\\card-2.v" joins as "sub/card-2.v", and "a\\..\\..\\x"
    // is refused like its forward-slash form.
    const Case cases[] = {
        {"card_bg_1", "sprites/_themes/cards/card_bg_1"},
        {"sub\\card-2.v", "sprites/_themes/cards/sub/card-2.v"},
        {"sub/card", "sprites/_themes/cards/sub/card"},
        {"", nullptr},
        {"..", nullptr},
        {"../x", nullptr},
        {"a\\..\\..\\x", nullptr},
        {"/abs", nullptr},
        {"a//b", nullptr},
        {"a/", nullptr},
        {"sp ace", nullptr},
        {"semi;colon", nullptr},
    };
    for (const Case& c : cases) {
        const auto joined = ResourceName::Join("sprites/_themes/cards", c.Name);
        if (c.Joined) {
            // Stops the test before an empty optional is dereferenced.
            ASSERT_TRUE(joined.has_value()) << c.Name;
            EXPECT_EQ(*joined, c.Joined);
        } else {
            EXPECT_FALSE(joined.has_value()) << c.Name;
        }
    }
    EXPECT_EQ(ResourceName::PictureFile("sprites/cards/club/club_1"), "sprites/cards/club/club_1@2x.png");
}
