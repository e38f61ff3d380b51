// Themes, avatars and players: the fallbacks for stored ids the catalogues do not hold, the
// price order, the change events and the links between the three.
#include <map>

#include "tests/game/data/DataFixture.h"

namespace {

// Covers how stored choices of theme, avatar and player are tied to catalogue records, and what
// takes their place when the catalogue lacks them. Tests swap in small catalogues and user
// documents, start the managers and follow the links between the resulting records. Many checks
// compare pointers, because the managers share records: an avatar reached through a player must be
// the one the avatar manager holds. Package and Persist take effect at the following Start, so
// tests that need a second situation start again.
class ThemeAvatarPlayerTest : public DataFixture {};

std::string Avatar(int id, AvatarType type) {
    return "<AvatarData><Id>" + std::to_string(id) + "</Id><Type>" + std::to_string(static_cast<int>(type)) +
           "</Type><Name>A" + std::to_string(id) + "</Name></AvatarData>";
}

// The pointers stay null until an event arrives and then hold the latest record. Keeping it alive
// also means that later pointer comparisons cannot be fooled by a reused address.
struct Seen {
    std::shared_ptr<UserThemeData> Theme;
    std::shared_ptr<UserAvatarData> Avatar;
    void OnTheme(std::shared_ptr<UserThemeData> theme) { Theme = theme; }
    void OnAvatar(std::shared_ptr<UserAvatarData> avatar) { Avatar = avatar; }
};

}  // namespace

TEST_F(ThemeAvatarPlayerTest, AStoredThemeNotInTheCatalogueFallsBackTo99AndIsSavedAtOnce) {
    Persist("user_theme",
            "<UserDataCollection><UserThemeData><Id>77</Id></UserThemeData></UserDataCollection>");
    ThemeDataManager& themes = *Start().ThemeDataManager;
    EXPECT_EQ(themes.UserDataCollection->UserThemeData->Id, 99);
    // The id and the link are separate fields, and the fallback has to set both.
    EXPECT_EQ(themes.UserDataCollection->UserThemeData->ThemeData->Id, 99);
    // Save is not called in this test, so the 99 on disk comes from the start itself.
    EXPECT_NE(Persisted("user_theme").find("<Id>99</Id>"), std::string::npos);

    // Without a theme 99 the catalogue's first theme serves; with no theme at all nothing fails.
    Package("data/xml/init/init_theme",
            "<DataCollection><DataList><ThemeData><Id>5</Id></ThemeData><ThemeData><Id>6</Id></ThemeData>"
            "</DataList></DataCollection>");
    // The previous start left 99 in this file; an empty document replaces it, so this case has no
    // stored theme at all.
    Persist("user_theme", "<UserDataCollection />");
    EXPECT_EQ(Start().ThemeDataManager->UserDataCollection->UserThemeData->Id, 5);
    Package("data/xml/init/init_theme", "<DataCollection />");
    // The user's theme record still exists with an empty catalogue; just its link to a theme is
    // null, and that is what users of it have to check.
    EXPECT_FALSE(Start().ThemeDataManager->UserDataCollection->UserThemeData->ThemeData);
}

TEST_F(ThemeAvatarPlayerTest, TheThemeCatalogueIsInAscendingPriceOrderAfterLoad) {
    Package("data/xml/init/init_theme",
            "<DataCollection><DataList>"
            "<ThemeData><Id>1</Id><Price><Value>50</Value></Price></ThemeData>"
            "<ThemeData><Id>99</Id><Price><Value>0</Value></Price></ThemeData>"
            "<ThemeData><Id>2</Id><Price><Value>10</Value></Price></ThemeData>"
            "<ThemeData><Id>3</Id></ThemeData>"  // no price: asks nothing
            "<ThemeData><Id>4</Id><Price><Value>10</Value></Price></ThemeData>"
            "</DataList></DataCollection>");
    std::vector<int> ids;
    for (const auto& theme : Start().ThemeDataManager->DataCollection->DataList) ids.push_back(theme->Id);
    // A missing price counts as 0, so theme 3 ties with 99, and themes 2 and 4 tie at 10. Ties
    // keep the document's order, 99 before 3 and 2 before 4, so the sort has to be a stable one.
    EXPECT_EQ(ids, (std::vector<int>{99, 3, 2, 4, 1}));
}

TEST_F(ThemeAvatarPlayerTest, SelectAndChangeAnnounceANewRecordWithoutSaving) {
    DataManagers& m = Start();
    Seen seen;
    const engine::Subscription themes = m.ThemeDataManager->OnThemeSelect.Connect(&seen, &Seen::OnTheme);
    const engine::Subscription avatars =
        m.AvatarDataManager->OnUserAvatarDataChanged.Connect(&seen, &Seen::OnAvatar);
    // Holds on to the old record, so the comparison below can show that selecting puts a new
    // record in its place instead of editing this one.
    const auto before = m.ThemeDataManager->UserDataCollection->UserThemeData;
    const auto theme = m.ThemeDataManager->DataCollection->DataList[3];
    m.ThemeDataManager->SelectTheme(theme);
    ASSERT_TRUE(seen.Theme);
    EXPECT_NE(seen.Theme, before);
    // Listeners receive the record that is now in the collection, so the replacement has to be
    // made before the event is raised.
    EXPECT_EQ(seen.Theme, m.ThemeDataManager->UserDataCollection->UserThemeData);
    EXPECT_EQ(seen.Theme->Id, theme->Id);
    EXPECT_EQ(seen.Theme->ThemeData, theme);

    const auto avatar = m.AvatarDataManager->GetAvatarData(3);
    m.AvatarDataManager->ChangeUserAvatar(avatar);
    ASSERT_TRUE(seen.Avatar);
    EXPECT_EQ(seen.Avatar->Id, 3);
    EXPECT_EQ(seen.Avatar->AvatarData, avatar);
    // The fixture wrote no user files here, so their absence shows that neither the start nor the
    // two changes saved anything; a choice stays in memory until something calls Save.
    EXPECT_FALSE(HasPersisted("user_theme.xml") || HasPersisted("user_avatar.xml"));

    m.ThemeDataManager->SelectTheme(nullptr);  // refused, nothing changes
    m.AvatarDataManager->ChangeUserAvatar(nullptr);
    // Pointer equality shows that a refused null neither replaced the record nor announced another
    // one.
    EXPECT_EQ(m.ThemeDataManager->UserDataCollection->UserThemeData, seen.Theme);
    EXPECT_EQ(m.AvatarDataManager->UserDataCollection->UserAvatarData, seen.Avatar);
}

TEST_F(ThemeAvatarPlayerTest, AStoredAvatarNotInTheCatalogueFallsBackToTheFirstAllied) {
    struct Case {
        const char* What;
        std::string Catalogue;
        std::string User;
        int Expected;  // 0: no avatar
    };
    // In the first row opponent 201 leads the catalogue but is passed over for 4, the first allied
    // avatar; 6 is allied too but comes later. Without an allied avatar the fallback takes what
    // the catalogue has, 201, and with an empty catalogue the link stays null, shown as 0.
    const Case cases[] = {
        {"unknown id",
         Avatar(201, AvatarType::Opponent) + Avatar(4, AvatarType::Allied) + Avatar(6, AvatarType::Allied),
         "<UserAvatarData><Id>55</Id></UserAvatarData>", 4},
        {"no chosen avatar at all", Avatar(4, AvatarType::Allied), "", 4},
        {"no allied avatar", Avatar(201, AvatarType::Opponent),
         "<UserAvatarData><Id>55</Id></UserAvatarData>", 201},
        {"an empty catalogue", "", "<UserAvatarData><Id>55</Id></UserAvatarData>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Package("data/xml/init/init_avatar",
                "<DataCollection><DataList>" + c.Catalogue + "</DataList></DataCollection>");
        Persist("user_avatar", "<UserDataCollection>" + c.User + "</UserDataCollection>");
        // Started before the managers, since the fallback happens while they load; each row must
        // give one warning, not one per manager that meets the avatar.
        engine::LogCapture log;
        DataManagers& m = Start();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        const auto& chosen = m.AvatarDataManager->UserDataCollection->UserAvatarData;
        EXPECT_EQ(chosen->AvatarData ? chosen->AvatarData->Id : 0, c.Expected);
        // Player 1 takes the avatar the user ended up with, so avatars have to be resolved before
        // players are linked. With an empty catalogue both sides are null.
        EXPECT_EQ(m.PlayerDataManager->GetPlayerData(1)->AvatarData, chosen->AvatarData);
        // With no avatar to fall back to, the stored id is left unchecked.
        if (c.Expected != 0) {
            EXPECT_EQ(chosen->Id, c.Expected);
        }
    }
}

TEST_F(ThemeAvatarPlayerTest, RandomOpponentsComeFromTheirTypeOnlyAndEvenly) {
    DataManagers& m = Start();
    const AvatarDataList opponents =
        m.AvatarDataManager->GetAvatarDataList(static_cast<int>(AvatarType::Opponent));
    // The limits below rest on this number: 8000 draws over 8 opponents give 1000 each.
    ASSERT_EQ(opponents.size(), 8u);
    std::map<int, int> counts;
    for (int i = 0; i < 8000; ++i) {
        counts[m.AvatarDataManager->GetRandomAvatarData(static_cast<int>(AvatarType::Opponent))->Id]++;
    }
    // Checked before the loop below, because indexing the map with an id that was never drawn
    // would add an entry and hide the gap. Together with the loop it also shows that no avatar of
    // another type was drawn.
    ASSERT_EQ(counts.size(), 8u);
    for (const auto& avatar : opponents) {
        // For an even draw the standard deviation is about 30, the root of 8000 * 1/8 * 7/8, so a
        // margin of 200 is more than six of them and chance failures are very rare.
        EXPECT_GT(counts[avatar->Id], 800) << avatar->Id;  // 1000 expected each
        EXPECT_LT(counts[avatar->Id], 1200) << avatar->Id;
    }

    Package("data/xml/init/init_avatar", "<DataCollection><DataList>" + Avatar(1, AvatarType::Allied) +
                                             Avatar(9, AvatarType::Opponent) +
                                             "</DataList></DataCollection>");
    AvatarDataManager& single = *Start().AvatarDataManager;
    // With a single candidate each draw must give 9; an index running one past the list would soon
    // show up here.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(single.GetRandomAvatarData(static_cast<int>(AvatarType::Opponent))->Id, 9);
    engine::LogCapture log;
    // No avatar has type 7. An empty choice gives null and one warning, so a caller has to be
    // ready for null.
    EXPECT_EQ(single.GetRandomAvatarData(7), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(ThemeAvatarPlayerTest, PlayersAreLinkedToTheirAvatarsAndCatalogueRecords) {
    // Player 5 is stored for the user but absent from the catalogue below, and catalogue player 2
    // names an avatar that does not exist, so both kinds of broken link are present at once.
    Persist("user_player",
            "<UserDataCollection><DataList><UserPlayerData><Id>1</Id></UserPlayerData>"
            "<UserPlayerData><Id>5</Id></UserPlayerData></DataList></UserDataCollection>");
    Package("data/xml/init/init_player",
            "<DataCollection><DataList><PlayerData><Id>1</Id><Type>1</Type></PlayerData>"
            "<PlayerData><Id>2</Id><Type>2</Type><AvatarId>999</AvatarId></PlayerData></DataList></"
            "DataCollection>");
    DataManagers& m = Start();
    PlayerDataManager& players = *m.PlayerDataManager;
    EXPECT_EQ(players.GetPlayerData(static_cast<int>(PlayerId::NONE)), nullptr);
    EXPECT_EQ(players.GetPlayerData(2)->AvatarData, nullptr);  // an avatar id the catalogue lacks
    EXPECT_EQ(players.UserDataCollection->DataList[0]->PlayerData, players.GetPlayerData(1));
    // The unknown player keeps its place in the list with a null link instead of being dropped.
    EXPECT_EQ(players.UserDataCollection->DataList[1]->PlayerData, nullptr);
    // The documents hold no ScoreVm; it must be there after the start, with its total at 0.
    ASSERT_TRUE(players.GetPlayerData(1)->ScoreVm);
    EXPECT_EQ(players.GetPlayerData(1)->ScoreVm->TotalScore, 0);

    // The game changes the opponent in place; nothing of it reaches the disk.
    players.GetPlayerData(2)->AvatarData =
        m.AvatarDataManager->GetRandomAvatarData(static_cast<int>(AvatarType::Opponent));
    // The id and the linked avatar are separate fields, so whoever swaps the avatar has to set
    // both.
    players.GetPlayerData(2)->AvatarId = players.GetPlayerData(2)->AvatarData->Id;
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(Persisted("user_player").find("AvatarId"), std::string::npos);
    // A new start reads 999 from the catalogue again, so the opponent picked during play lasts for
    // one run.
    EXPECT_EQ(Start().PlayerDataManager->GetPlayerData(2)->AvatarId, 999);
}
