// The packaged catalogues and default user documents: written in the documents' own layout, and
// holding what the managers rely on.
#include <set>

#include "korbit/data/xml/XmlDocument.h"
#include "tests/game/data/DataFixture.h"

using korbit::data::NDataCollection;
using korbit::data::NUserDataCollection;
using korbit::data::managers::score::NScoreData;
using korbit::data::managers::score::NUserScoreData;

namespace {

// Checks the XML documents shipped with the game in two ways. The first test reads each listed
// file from the source tree, writes it back and compares the bytes, without starting the managers.
// The second starts the managers on the packaged documents and checks the linked records for the
// values and orderings that game code and other tests depend on. An edit to a packaged document
// therefore has to satisfy both its layout and its content rules.
class PackagedDocumentsTest : public DataFixture {};

// Reads the packaged document and writes it again: the same bytes show the file follows the
// written layout and that reading dropped nothing.
template <class T>
void ExpectCanonical(const std::string& name) {
    // The calls share the lines below, so the trace is what tells which document a failure belongs
    // to.
    SCOPED_TRACE(name);
    const std::string text = testing_support::ReadSourceFile("resources/" + name + ".xml");
    // A failed ASSERT returns from this helper alone, so the calling test still goes on to the
    // next document.
    ASSERT_FALSE(text.empty());
    T record;
    ASSERT_TRUE(korbit::data::xml::ReadDocument(text, record));
    EXPECT_EQ(korbit::data::xml::WriteDocument(record), text);
}

}  // namespace

TEST_F(PackagedDocumentsTest, EveryDocumentIsInTheWrittenLayout) {
    // The template argument has to be the root type that matches the document: some use the
    // generic collections, while settings, themes and avatars of the user have collection types of
    // their own.
    ExpectCanonical<NDataCollection<CardData>>("data/xml/init/init_card");
    ExpectCanonical<NDataCollection<NScoreData>>("data/xml/init/init_score");
    ExpectCanonical<NDataCollection<ThemeData>>("data/xml/init/init_theme");
    ExpectCanonical<NDataCollection<AvatarData>>("data/xml/init/init_avatar");
    ExpectCanonical<NDataCollection<PlayerData>>("data/xml/init/init_player");
    ExpectCanonical<SettingsDataCollection>("data/xml/init/init_setting");
    ExpectCanonical<NDataCollection<AchievementData>>("data/xml/init/init_achievement");
    ExpectCanonical<NDataCollection<LanguageData>>("data/xml/init/init_language");
    ExpectCanonical<NUserDataCollection<NUserScoreData>>("data/xml/user/user_score");
    ExpectCanonical<UserThemeDataCollection>("data/xml/user/user_theme");
    ExpectCanonical<UserAvatarDataCollection>("data/xml/user/user_avatar");
    ExpectCanonical<NUserDataCollection<UserPlayerData>>("data/xml/user/user_player");
    ExpectCanonical<UserSettingsDataCollection>("data/xml/user/user_setting");
}

TEST_F(PackagedDocumentsTest, CataloguesHoldWhatTheGameReliesOn) {
    DataManagers& m = Start();

    // Types 1 and 3 are the counters behind GetPisti and GetWon; a new user starts both at 0.
    for (const int type : {1, 3}) {
        ASSERT_TRUE(m.ScoreDataManager->GetUserScoreData(type));
        EXPECT_EQ(m.ScoreDataManager->GetUserScoreData(type)->Value, 0);
        EXPECT_EQ(m.ScoreDataManager->GetUserScoreData(type)->ScoreData->MaxValue, 999999);
    }

    const auto& themes = m.ThemeDataManager->DataCollection->DataList;
    // A lower bound, so themes can be added to the catalogue without touching this test.
    EXPECT_GE(themes.size(), 8u);
    std::set<int> types;
    int social = 0;
    for (const auto& theme : themes) {
        types.insert(theme->Type);
        // The comparison adds 1 or 0, which makes social the number of themes with price type 2
        // and subtype 1; exactly one is expected below.
        social += theme->Price->Type == 2 && theme->Price->SubType == 1;
        EXPECT_TRUE(theme->CardSpriteName && theme->IconSpriteName) << theme->Id;
        // The number of colours depends on the type: a Multi theme carries two, a theme of another
        // type carries one.
        EXPECT_EQ(theme->ThemeColors.size(), theme->Type == static_cast<int>(ThemeType::Multi) ? 2u : 1u)
            << theme->Id;
    }
    // Comparing whole sets shows both that the two types occur and that no third one does.
    EXPECT_EQ(types, (std::set<int>{1, 2}));
    EXPECT_EQ(social, 1);
    // Theme 99 is the fallback for an unknown stored theme, so it has to exist, come first in the
    // price order and be obtainable by a new user.
    EXPECT_EQ(themes.front()->Id, 99);
    EXPECT_TRUE(m.CurrencyDataManager->AllowBuy(themes.front()->Price, false).Result);

    for (const AvatarType type : {AvatarType::Allied, AvatarType::Opponent}) {
        const auto avatars = m.AvatarDataManager->GetAvatarDataList(static_cast<int>(type));
        // This is a minimum, but the random opponent test in ThemeAvatarPlayerTest asks for
        // exactly 8 opponents, so a ninth would pass here and fail there.
        EXPECT_GE(avatars.size(), 8u);
        for (const auto& avatar : avatars) EXPECT_TRUE(avatar->Name && avatar->SpriteName) << avatar->Id;
    }
    EXPECT_EQ(m.AvatarDataManager->UserDataCollection->UserAvatarData->AvatarData->Type,
              static_cast<int>(AvatarType::Allied));

    const auto one = m.PlayerDataManager->GetPlayerData(static_cast<int>(PlayerId::One));
    const auto two = m.PlayerDataManager->GetPlayerData(static_cast<int>(PlayerId::Two));
    EXPECT_EQ(one->Type, static_cast<int>(PlayerType::User));
    EXPECT_EQ(two->Type, static_cast<int>(PlayerType::Cpu));
    EXPECT_EQ(two->AvatarData->Type, static_cast<int>(AvatarType::Opponent));

    const auto game = m.SettingsDataManager->GetGameSettingData();
    // Starting at -1 lets the first threshold be 0 while a negative one fails; after that the
    // counts must rise strictly, so two equal thresholds fail as well.
    int lastCount = -1;
    for (const auto& rate : game->GameRateDataList) {
        EXPECT_GT(rate->Count, lastCount);
        EXPECT_EQ(rate->State, static_cast<int>(GameRateState::Waiting));
        lastCount = rate->Count;
    }
    // ASSERT rather than EXPECT, because the next lines index the list.
    ASSERT_EQ(game->GameTypeList.size(), 2u);
    EXPECT_EQ(game->GameTypeList[0]->EndScore, 50);
    EXPECT_EQ(game->GameTypeList[1]->EndScore, 100);
    EXPECT_TRUE(m.SettingsDataManager->GetUserAppSettingData()->SoundOn);
    EXPECT_EQ(m.SettingsDataManager->GetUserAppSettingData()->LanguageId, 0);

    int lastMax = -1;
    for (const auto& achievement : m.AchievementDataManager->DataCollection->DataList) {
        // Ranges include both ends: after one ending at 10 the next may start at 11, while a start
        // at 10 would overlap and fail. Gaps between ranges are accepted.
        EXPECT_GT(achievement->MinValue, lastMax);  // ascending, not overlapping
        EXPECT_GE(achievement->MaxValue, achievement->MinValue);
        EXPECT_TRUE(achievement->Guid.has_value());
        lastMax = achievement->MaxValue;
    }
}
