// Settings: the linking rules, the rating thresholds and prompt, and the language change.
#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "game/data/settings/SettingsManager.h"
#include "tests/game/data/DataFixture.h"

namespace {

// Starts the settings managers from small user documents and checks how these are linked to the
// catalogue, when the rating prompt arms, and in what order a language change is saved and
// announced. Most tests work on the data manager that Start returns; the last one goes through the
// SettingsManager component on a scene node. Several checks look at the file on disk, because what
// is saved and when is part of the behaviour.
class SettingsDataManagerTest : public DataFixture {
protected:
    // The text is placed as it is inside GameSettingData, so a caller can pass several elements in
    // a row or leave some out to exercise the defaults.
    SettingsDataManager& StartWithUser(const std::string& gameSettings) {
        Persist("user_setting",
                "<UserDataCollection><AppSettingData><SoundOn>true</SoundOn></AppSettingData>"
                "<GameSettingData>" +
                    gameSettings + "</GameSettingData></UserDataCollection>");
        return *Start().SettingsDataManager;
    }
};

// The state is stored as the number of the enum value, so renumbering GameRateState would change
// the meaning of saved documents.
std::string RateRecord(int id, GameRateState state) {
    return "<UserGameRateData><Id>" + std::to_string(id) + "</Id><State>" +
           std::to_string(static_cast<int>(state)) + "</State></UserGameRateData>";
}

}  // namespace

TEST_F(SettingsDataManagerTest, LinkingForcesFiftyAndFillsWhatIsMissing) {
    // The document asks for game type 2 and has no rating record, so linking has both something to
    // override and something to create.
    SettingsDataManager& settings = StartWithUser("<GameTypeId>2</GameTypeId>");
    const auto game = settings.GetUserGameSettingData();
    EXPECT_EQ(game->GameTypeId, static_cast<int>(GameTypeId::Fifty));
    ASSERT_TRUE(game->GameType);
    EXPECT_EQ(game->GameType->EndScore, 50);
    EXPECT_TRUE(game->AllowShowBannerZorva);  // absent element: true
    ASSERT_TRUE(game->UserGameRateData);
    EXPECT_EQ(game->UserGameRateData->Id, 1);
    EXPECT_EQ(game->UserGameRateData->State, static_cast<int>(GameRateState::Waiting));
    // A pointer comparison: the user's record must refer to the catalogue's first threshold
    // itself, not to an equal copy.
    EXPECT_EQ(game->UserGameRateData->GameRateData, settings.GetGameSettingData()->GameRateDataList[0]);
    EXPECT_EQ(settings.GetUserAppSettingData()->AppSettingData, settings.GetAppSettingData());

    settings.SetUserGameType(static_cast<int>(GameTypeId::Hundred));
    // The record fetched before the call shows the new type, so SetUserGameType changes it in
    // place and relinks GameType along with the id.
    EXPECT_EQ(game->GameType->EndScore, 100);
    ASSERT_TRUE(settings.Save());
    EXPECT_NE(Persisted("user_setting").find("<GameTypeId>2</GameTypeId>"), std::string::npos);
    // The saved 2 is on disk, yet the next start is back at 1: a chosen game type lasts for one
    // run, however it was saved.
    EXPECT_EQ(Start().SettingsDataManager->GetUserGameSettingData()->GameTypeId, 1);
}

TEST_F(SettingsDataManagerTest, ADocumentWithoutItsPartsGetsTheCatalogueDefaults) {
    Persist("user_setting", "<UserDataCollection />");
    SettingsDataManager& settings = *Start().SettingsDataManager;
    ASSERT_TRUE(settings.GetUserAppSettingData());
    EXPECT_TRUE(settings.GetUserAppSettingData()->SoundOn);  // the catalogue says sound on
    ASSERT_TRUE(settings.GetUserGameSettingData());
    EXPECT_EQ(settings.GetUserGameSettingData()->UserGameRateData->Id, 1);

    // A catalogue without game settings leaves the links empty and nothing fails.
    Package("data/xml/init/init_setting", "<DataCollection />");
    SettingsDataManager& bare = *Start().SettingsDataManager;
    EXPECT_FALSE(bare.GetUserGameSettingData()->GameType);
    // With no thresholds at all even a high count reaches none, and the prompt has to treat that
    // null as nothing to arm.
    EXPECT_EQ(bare.GetGameRateData(1000), nullptr);
    EXPECT_FALSE(bare.UpdateGameRatePrompt(1000));
}

TEST_F(SettingsDataManagerTest, GameRateDataIsTheHighestThresholdReached) {
    Package("data/xml/init/init_setting",
            "<DataCollection><GameSettingData><GameRateDataList>"
            "<GameRateData><Id>1</Id><Count>10</Count><State>1</State></GameRateData>"
            "<GameRateData><Id>2</Id><Count>50</Count><State>1</State></GameRateData>"
            "<GameRateData><Id>3</Id><Count>100</Count><State>1</State></GameRateData>"
            "</GameRateDataList></GameSettingData></DataCollection>");
    SettingsDataManager& settings = *Start().SettingsDataManager;
    // Each pair is a count and the expected id, with 0 for no record. A threshold counts as
    // reached when it is equalled, so 10 gives 1 while 9 gives none; 75 has passed 10 and 50 but
    // not 100 and gives 2.
    const std::pair<int, int> cases[] = {{9, 0}, {10, 1}, {75, 2}, {100, 3}, {500, 3}, {-5, 0}};
    for (const auto& [count, id] : cases) {
        const auto reached = settings.GetGameRateData(count);
        EXPECT_EQ(reached ? reached->Id : 0, id) << count;
    }
}

TEST_F(SettingsDataManagerTest, RatingPromptArmsOnlyFromWaitingAtAThreshold) {
    // Packaged thresholds: Id 1 at 10, Id 2 at 50, Id 3 at 150, all Waiting.
    struct Case {
        const char* What;
        std::string Stored;
        int Pisti;
        bool Armed;
        int Id;
        GameRateState State;
    };
    // The rows fit one rule: the prompt arms when the highest threshold reached differs from the
    // stored one, or is the same and still Waiting, unless the user has already rated. At 49 an
    // ignored prompt still belongs to threshold 1 and stays quiet; at 50 threshold 2 is reached
    // and it arms again. A count of 400 goes straight to threshold 3 without stopping at 2.
    const Case cases[] = {
        {"below the first", RateRecord(1, GameRateState::Waiting), 9, false, 1, GameRateState::Waiting},
        {"exactly the first", RateRecord(1, GameRateState::Waiting), 10, true, 1, GameRateState::Ready},
        {"already ready", RateRecord(1, GameRateState::Ready), 20, false, 1, GameRateState::Ready},
        {"ignored, same threshold", RateRecord(1, GameRateState::Ignored), 49, false, 1,
         GameRateState::Ignored},
        {"ignored, next threshold", RateRecord(1, GameRateState::Ignored), 50, true, 2, GameRateState::Ready},
        {"rated, same threshold", RateRecord(2, GameRateState::Rated), 60, false, 2, GameRateState::Rated},
        {"several thresholds at once", RateRecord(1, GameRateState::Waiting), 400, true, 3,
         GameRateState::Ready},
        {"an unknown stored threshold", RateRecord(77, GameRateState::Waiting), 12, true, 1,
         GameRateState::Ready},
        {"already rated", RateRecord(1, GameRateState::Waiting) + "<Rated>true</Rated>", 10, false, 1,
         GameRateState::Waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SettingsDataManager& settings = StartWithUser(c.Stored);
        // Removes the document StartWithUser has just written. Otherwise the check for the file at
        // the end of the loop would find it in each row, whether or not the prompt had saved.
        std::filesystem::remove(PersistentFolder() / "user_setting.xml");
        EXPECT_EQ(settings.UpdateGameRatePrompt(c.Pisti), c.Armed);
        // Fetched after the call, so the checks look at the record that is current once the prompt
        // has been updated.
        const auto& rate = settings.GetUserGameSettingData()->UserGameRateData;
        EXPECT_EQ(rate->Id, c.Id);
        EXPECT_EQ(rate->State, static_cast<int>(c.State));
        EXPECT_EQ(HasPersisted("user_setting.xml"), c.Armed);  // armed means saved at once
    }
}

TEST_F(SettingsDataManagerTest, SetUserLanguageSavesBeforeAnnouncing) {
    Start();
    engine::Headless app;
    SettingsManager& manager = *engine::Node::Create("Settings")->AddComponent<SettingsManager>();
    // No frame has been run yet, so the instance has to be set by the time AddComponent returns.
    ASSERT_EQ(SettingsManager::Instance(), &manager);
    // The listener reads the file inside the event. Reading it after SetUserLanguage returned
    // would find the new language in either order and prove nothing about which came first.
    struct Listener {
        const testing_support::TempFolder* Folder;
        std::string SeenOnDisk;
        LanguageId Seen = LanguageId::NONE;
        void OnChange(LanguageId id) {
            Seen = id;
            SeenOnDisk = Folder->ReadFile("user_setting.xml");
        }
    } listener{&PersistentFolder(), {}};
    const engine::Subscription watching =
        manager.OnChangeLanguageEvent.Connect(&listener, &Listener::OnChange);
    manager.SetUserLanguage(LanguageId::DE);
    EXPECT_EQ(listener.Seen, LanguageId::DE);
    // DE is written as its number, 3, so this also pins the stored value of that language.
    EXPECT_NE(listener.SeenOnDisk.find("<LanguageId>3</LanguageId>"), std::string::npos);
}
