// The whole data start-up: first start, a start with every document present, a start with a
// corrupt document, the five saves and the reset.
#include <set>

#include "tests/game/data/DataFixture.h"

namespace {

// Each test gets a new fixture with its own folders, but DataManagers is one shared instance. A
// test therefore goes through Start, or at least Create, before it relies on any state.
class DataManagersTest : public DataFixture {};

const char* const USER_DOCUMENTS[] = {"user_score", "user_theme", "user_avatar", "user_player",
                                      "user_setting"};

// Lists every entry directly in the folder, including names that begin with a dot. A leftover
// temporary or .bad file therefore breaks the comparisons made with this set.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The changes a first session might make, touching every field of every user document.
void PlayASession(DataManagers& m) {
    m.ScoreDataManager->IncreasePisti(12);
    m.ScoreDataManager->IncreaseWon(3);
    m.ThemeDataManager->SelectTheme(
        m.ThemeDataManager->DataCollection->DataList.back());  // sorted: Id 6, 400
    // The second selection replaces the first, so the theme that ends up in the saved document is
    // Id 3.
    for (const auto& theme : m.ThemeDataManager->DataCollection->DataList) {
        if (theme->Id == 3) m.ThemeDataManager->SelectTheme(theme);
    }
    m.AvatarDataManager->ChangeUserAvatar(m.AvatarDataManager->GetAvatarData(5));
    auto& userPlayer = *m.PlayerDataManager->UserDataCollection->DataList[0];
    m.PlayerDataManager->IncreaseScore(userPlayer, 120);
    // A negative number, so the golden documents also cover the sign.
    m.PlayerDataManager->SetPisti(userPlayer, -4);
    m.SettingsDataManager->GetUserAppSettingData()->SoundOn = false;
    m.SettingsDataManager->GetUserAppSettingData()->LanguageId = static_cast<int32_t>(LanguageId::EN);
    // 60 is not itself a stored count here: the lookup returns the record with Count 50, which is
    // what the check after reloading expects.
    m.SettingsDataManager->SetUserGameRateData(m.SettingsDataManager->GetGameRateData(60));
    m.SettingsDataManager->GetUserGameSettingData()->UserGameRateData->State =
        static_cast<int32_t>(GameRateState::Ignored);
    m.SettingsDataManager->SetRate(true);
    m.SettingsDataManager->SetAllowShowBannerZorva(false);
}

// Holds the values PlayASession sets, as they must look after a reload. The two functions and the
// golden documents have to change together.
void ExpectTheSessionsState(DataManagers& m) {
    EXPECT_EQ(m.ScoreDataManager->GetPisti(), 12);
    EXPECT_EQ(m.ScoreDataManager->GetWon(), 3);
    EXPECT_EQ(m.ThemeDataManager->UserDataCollection->UserThemeData->ThemeData->Id, 3);
    const auto& avatar = m.AvatarDataManager->UserDataCollection->UserAvatarData->AvatarData;
    // Protects the dereference below. Inside a helper a failed assert leaves only the helper, and
    // the calling test carries on.
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->Id, 5);
    // Compares pointers: the player must refer to the same avatar record as the avatar manager,
    // not to an equal copy.
    EXPECT_EQ(m.PlayerDataManager->GetPlayerData(1)->AvatarData, avatar);
    EXPECT_EQ(m.PlayerDataManager->UserDataCollection->DataList[0]->Score, 120);
    const auto game = m.SettingsDataManager->GetUserGameSettingData();
    EXPECT_TRUE(game->Rated);
    EXPECT_EQ(game->UserGameRateData->GameRateData->Count, 50);
    EXPECT_FALSE(m.SettingsDataManager->GetUserAppSettingData()->SoundOn);
}

}  // namespace

TEST_F(DataManagersTest, FirstStartLinksThePackagedDefaultsAndWritesNothing) {
    // Opened before the start so that it sees everything logged while loading. Absent user
    // documents are normal on a first start and must not cause a warning.
    engine::LogCapture log;
    DataManagers& m = Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // Loading alone must not create files; the defaults stay in memory until a save.
    EXPECT_TRUE(FilesIn(PersistentFolder().Path()).empty());

    EXPECT_EQ(m.ScoreDataManager->GetPisti(), 0);
    EXPECT_EQ(m.ScoreDataManager->GetUserScoreData(1)->ScoreData->MaxValue, 999999);
    EXPECT_EQ(m.ThemeDataManager->UserDataCollection->UserThemeData->ThemeData->Id, 99);
    const auto& avatar = m.AvatarDataManager->UserDataCollection->UserAvatarData->AvatarData;
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->Type, static_cast<int32_t>(AvatarType::Allied));
    EXPECT_EQ(m.PlayerDataManager->GetPlayerData(1)->AvatarData, avatar);  // the very record
    ASSERT_TRUE(m.PlayerDataManager->GetPlayerData(2)->AvatarData);
    EXPECT_EQ(m.PlayerDataManager->GetPlayerData(2)->AvatarData->Type,
              static_cast<int32_t>(AvatarType::Opponent));
    // The second user record is linked to the player record with Id 2. Like the avatar check
    // above, this compares the record itself, not its values.
    EXPECT_EQ(m.PlayerDataManager->UserDataCollection->DataList[1]->PlayerData,
              m.PlayerDataManager->GetPlayerData(2));
    EXPECT_EQ(m.SettingsDataManager->GetUserGameSettingData()->GameType->EndScore, 50);
    EXPECT_EQ(m.SettingsDataManager->GetUserAppSettingData()->AppSettingData,
              m.SettingsDataManager->GetAppSettingData());
    EXPECT_EQ(m.CardDataManager->DataCollection->DataList.size(), 52u);
    // A total of 0 already belongs to an achievement, the one that reaches up to 10.
    EXPECT_EQ(m.AchievementDataManager->GetAchievementDataByValue(0)->MaxValue, 10);
    EXPECT_EQ(m.LanguageDataManager->GetLanguageData(static_cast<int>(LanguageId::ITA))->Id, 9);
}

TEST_F(DataManagersTest, SaveWritesExactlyTheFiveUserDocumentsInTheirLayout) {
    DataManagers& m = Start();
    PlayASession(m);
    ASSERT_TRUE(m.Save());
    std::set<std::string> expected;
    for (const char* name : USER_DOCUMENTS) expected.insert(std::string(name) + ".xml");
    // Comparing whole sets rules out both a missing document and an extra one, such as a temporary
    // left by the save.
    EXPECT_EQ(FilesIn(PersistentFolder().Path()), expected);
    for (const char* name : USER_DOCUMENTS) EXPECT_EQ(Persisted(name), Golden(name)) << name;
}

TEST_F(DataManagersTest, StartWithEveryDocumentPresentReadsThemBackEqual) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    DataManagers& m = Start();
    // Checked before saving, so that a value lost in reading shows up here by name and not just as
    // a difference in the bytes below.
    ExpectTheSessionsState(m);
    // The stored match length is forced back to Fifty, which the golden already holds; saving
    // what was read gives the same bytes.
    ASSERT_TRUE(m.Save());
    for (const char* name : USER_DOCUMENTS) EXPECT_EQ(Persisted(name), Golden(name)) << name;
}

TEST_F(DataManagersTest, StartWithOneCorruptDocumentKeepsItAsideAndLoadsTheRest) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    // Ends in the middle of an opening tag. The record's Type is complete, but its value and
    // everything after it are missing.
    const std::string corrupt = "<UserDataCollection><DataList><NUserScoreData><Type>1</Type><Val";
    Persist("user_score", corrupt);
    engine::LogCapture log;
    DataManagers& m = Start();

    // What the cut left: a pisti counter whose value was cut off (so it starts at its default),
    // and no won counter, which the linking step adds.
    EXPECT_EQ(m.ScoreDataManager->GetPisti(), 0);
    EXPECT_EQ(m.ScoreDataManager->GetUserScoreData(3)->ScoreData->Type, 3);
    EXPECT_EQ(PersistentFolder().ReadFile("user_score.xml.bad"), corrupt);
    // Keeping the text aside moves the file rather than copying it, so the original name stays
    // free until the next save.
    EXPECT_FALSE(HasPersisted("user_score.xml"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    // The other four documents are read as usual; damage in one does not reset its neighbours.
    EXPECT_EQ(m.ThemeDataManager->UserDataCollection->UserThemeData->Id, 3);
    EXPECT_EQ(m.AvatarDataManager->UserDataCollection->UserAvatarData->Id, 5);
    EXPECT_TRUE(m.SettingsDataManager->GetUserGameSettingData()->Rated);
    // The achievements follow the default total, since that is what the game now plays with.
    EXPECT_FALSE(m.AchievementDataManager->DataCollection->DataList[0]->IsCompleted);

    ASSERT_TRUE(m.Save());
    // With the count at its default and the won counter added again, the saved document equals the
    // packaged one byte for byte.
    EXPECT_EQ(Persisted("user_score"),
              testing_support::ReadSourceFile("resources/data/xml/user/user_score.xml"));
    EXPECT_EQ(PersistentFolder().ReadFile("user_score.xml.bad"), corrupt);
}

TEST_F(DataManagersTest, ResetReplacesMemoryOnlyUntilTheNextSave) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    DataManagers& m = Start();
    // Holds on to the collection itself, so the comparison after the reset can tell a kept
    // catalogue from a reloaded one with equal content.
    const auto cardsBefore = m.CardDataManager->DataCollection;
    m.Reset();
    EXPECT_EQ(m.ScoreDataManager->GetPisti(), 0);
    EXPECT_EQ(m.ThemeDataManager->UserDataCollection->UserThemeData->Id, 99);
    // The reset replaces the user records, so the link from player to avatar has to be made again.
    // A stale link would still point to the avatar chosen before.
    EXPECT_EQ(m.PlayerDataManager->GetPlayerData(1)->AvatarData,
              m.AvatarDataManager->UserDataCollection->UserAvatarData->AvatarData);
    EXPECT_EQ(m.CardDataManager->DataCollection, cardsBefore);  // catalogues are not reloaded
    // Nothing has been written yet: without a save, the files would bring the old state back at
    // the next start.
    for (const char* name : USER_DOCUMENTS) EXPECT_EQ(Persisted(name), Golden(name)) << name;

    ASSERT_TRUE(m.Save());
    for (const char* name : USER_DOCUMENTS) {
        EXPECT_EQ(Persisted(name),
                  testing_support::ReadSourceFile("resources/data/xml/user/" + std::string(name) + ".xml"))
            << name;
    }
}

TEST_F(DataManagersTest, FailedSaveIsReportedAndTheOtherDocumentsStillWritten) {
    for (const char* name : USER_DOCUMENTS) Persist(name, Golden(name));
    DataManagers& m = Start();
    m.ScoreDataManager->IncreasePisti(1);
    // A visible change in a later document, so the last check can tell that it was written after
    // the first one failed.
    m.AvatarDataManager->ChangeUserAvatar(m.AvatarDataManager->GetAvatarData(2));
    engine::LogCapture log;
    // Armed after the start and the changes, so that it hits the first write of the save.
    engine::Storage::FailNextWriteAfter(20);  // the first document written: user_score
    const engine::WriteResult result = m.Save();
    // One failed document is enough to make the joint result false, even though the save carries
    // on with the rest.
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("interrupted"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Persisted("user_score"), Golden("user_score"));  // intact, not truncated
    EXPECT_NE(Persisted("user_avatar"), Golden("user_avatar"));
}

TEST_F(DataManagersTest, SaveBeforeLoadWritesNothing) {
    DataManagers& m = DataManagers::Instance();
    // Only Create has run, without Init and Load, so the managers hold no loaded user data. The
    // save has to refuse, or it would put documents on disk that no user state stands behind.
    m.Create();
    EXPECT_FALSE(m.Save());
    EXPECT_TRUE(FilesIn(PersistentFolder().Path()).empty());
}
