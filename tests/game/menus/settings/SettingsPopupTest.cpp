// The settings popup on the start menu and at the table, pressed through the engine's input: what
// each control stores and when the settings document is written, the sound setting put back by
// cancel, the match length kept only by OK on the start menu, and home and restart asked first.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManagers.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/play/Game.h"
#include "game/play/GameManager.h"
#include "game/scenes/Scenes.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "tests/support/StorageScopes.h"

namespace {

constexpr const char* SETTINGS_FILE = "user_setting.xml";

// The real application booted through the splash to the scene under test, with a fresh data folder.
class SettingsPopupTest : public ::testing::TestWithParam<SceneNames> {
protected:
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        App = std::make_unique<engine::Headless>();
        App->SetRendering(false);
        scenes::RegisterScenes();
        Game::SetSceneAfterSplash(ToString(GetParam()));
        engine::Scenes::Load(ToString(SceneNames::Init));
        ASSERT_TRUE(App->RunFast([] { return engine::Scenes::ActiveName() == ToString(GetParam()); }, 10));
        App->Step();  // the scene's first frame: its managers start
        ASSERT_NE(PopupManager::Instance(), nullptr);
        ASSERT_NE(Popups().GetUI<SettingsPopup>(), nullptr) << "registered on this scene";
    }
    void TearDown() override {
        App.reset();
        Game::SetSceneAfterSplash(ToString(SceneNames::Start));
        engine::Application::ClearQuitRequest();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }

    PopupManager& Popups() { return *PopupManager::Instance(); }
    SettingsPopup& Settings() { return *Popups().GetUI<SettingsPopup>(); }
    ConfirmPopup& Confirm() { return *Popups().GetUI<ConfirmPopup>(); }
    UserAppSettingData& UserApp() {
        return *DataManagers::Instance().SettingsDataManager->GetUserAppSettingData();
    }
    UserGameSettingData& GameSettings() {
        return *DataManagers::Instance().SettingsDataManager->GetUserGameSettingData();
    }

    // Opens the popup as the scene's menu does and waits until it has slid in.
    void Open() {
        korbit::ui::popup::NPopup* popup = Popups().Show(ToString(PopupName::SettingsPopup),
                                                         std::make_shared<SettingsPopupData>(GetParam()));
        ASSERT_EQ(popup, &Settings());
        ASSERT_TRUE(App->RunFast([popup] { return popup->GetNode()->Position().Y == 0; }, 2));
    }
    void Press(const engine::Node* node) {
        App->PressScreen(engine::Canvas::CanvasToScreen(node->Position().XY()));
        App->Step(0);
    }
    // The face of a switch that is shown now: pressing it flips the switch.
    void PressSwitch(const korbit::ui::controls::button::NButtonToggle& toggle) {
        Press((toggle.Selected() ? toggle.BtnSelected : toggle.BtnNormal)->GetNode());
    }
    void Settle() { App->Advance(0.2); }

    size_t Clicks() const { return App->Sounds().CountOf("sounds/ButtonClick"); }
    bool FileSaysSoundOn() const {
        const std::string text = testing_support::TempFolder::Read(engine::Storage::Root() / SETTINGS_FILE);
        EXPECT_FALSE(text.empty()) << "the settings document was written";
        return text.find("<SoundOn>true</SoundOn>") != std::string::npos;
    }
    void ForgetFile() { std::filesystem::remove(engine::Storage::Root() / SETTINGS_FILE); }
    bool FileWritten() const { return std::filesystem::exists(engine::Storage::Root() / SETTINGS_FILE); }

    std::unique_ptr<engine::Headless> App;

private:
    testing_support::PersistentScope _persistent;
};

TEST_P(SettingsPopupTest, FillingShowsTheStoredSettingsClicksTwiceAndWritesTheFile) {
    ASSERT_TRUE(UserApp().SoundOn);
    ForgetFile();
    const size_t clicks = Clicks();
    Open();
    EXPECT_TRUE(FileWritten()) << "saved by the sound switch's handler, unchanged";
    EXPECT_TRUE(FileSaysSoundOn());
    EXPECT_EQ(Clicks(), clicks + 2) << "the sound and match-length handlers each click";
    EXPECT_TRUE(Settings().BtnSound->Selected());
    EXPECT_TRUE(Settings().BtnEndScore->Selected()) << "the settings load as a match to 50";
    for (const auto* toggle : {Settings().BtnSound.Get(), Settings().BtnEndScore.Get()}) {
        EXPECT_TRUE(toggle->BtnSelected->GetNode()->ActiveSelf()) << "the selected face shows";
        EXPECT_FALSE(toggle->BtnNormal->GetNode()->ActiveSelf());
    }
    EXPECT_EQ(Settings().TxtBtnOk->Text(), "OK");
    EXPECT_EQ(Settings().TxtBtnCancel->Text(), "CANCEL");
    const bool table = GetParam() == SceneNames::Game;
    EXPECT_EQ(Settings().BtnHome->Interactable(), table);
    EXPECT_EQ(Settings().BtnRestart->Interactable(), table);
    EXPECT_EQ(Settings().BtnEndScore->Interactible(), !table);
    EXPECT_EQ(Settings().BtnEndScore->ImgDisable->GetNode()->ActiveSelf(), table) << "its disabled look";
    for (const auto* button : {Settings().BtnHome.Get(), Settings().BtnRestart.Get()}) {
        const auto face = button->Btn->GetNode()->GetComponent<engine::Image>()->GetSprite();
        EXPECT_EQ(face == button->Sprites().Disabled, !table) << "the disabled image on the start menu";
    }
}

// Sound off by the switch, then each way out: OK keeps and saves it, cancel puts it back in
// memory only, the cross leaves what the switch saved.
TEST_P(SettingsPopupTest, SoundSwitchThenOkCancelOrClose) {
    struct Case {
        const char* Button;
        bool StoredAfter;
        bool FileAfter;
    };
    for (const Case& c :
         {Case{"BtnOk", false, false}, Case{"BtnCancel", true, false}, Case{"BtnClose", false, false}}) {
        SCOPED_TRACE(c.Button);
        UserApp().SoundOn = true;
        Open();
        const size_t clicks = Clicks();
        PressSwitch(*Settings().BtnSound);
        EXPECT_FALSE(UserApp().SoundOn);
        EXPECT_FALSE(FileSaysSoundOn()) << "the switch saves at once";
        EXPECT_EQ(Clicks(), clicks + 1) << "turning sound off clicks: decided before the change";

        const std::string button = c.Button;
        Press((button == "BtnOk"       ? Settings().BtnOk
               : button == "BtnCancel" ? Settings().BtnCancel
                                       : Settings().BtnClose)
                  ->GetNode());
        EXPECT_EQ(UserApp().SoundOn, c.StoredAfter);
        EXPECT_EQ(FileSaysSoundOn(), c.FileAfter) << "cancel does not save";
        // Only the restored sound may click on the way out.
        EXPECT_EQ(Clicks(), clicks + 1 + (c.StoredAfter ? 1 : 0));
        Settle();
        EXPECT_EQ(Popups().GetOpenCount(), 0u);
    }
}

TEST_P(SettingsPopupTest, TurningSoundOnIsSilentAndOkSavesIt) {
    UserApp().SoundOn = false;
    const size_t clicks = Clicks();
    Open();
    EXPECT_FALSE(Settings().BtnSound->Selected());
    EXPECT_FALSE(FileSaysSoundOn());
    PressSwitch(*Settings().BtnSound);
    EXPECT_TRUE(UserApp().SoundOn);
    EXPECT_EQ(Clicks(), clicks) << "nothing clicked while sound was off";
    Press(Settings().BtnOk->GetNode());
    EXPECT_EQ(Clicks(), clicks + 1) << "OK clicks with sound on";
    EXPECT_TRUE(FileSaysSoundOn());
}

// On the start menu the match length is kept by OK alone; at the table the switch cannot be pressed.
TEST_P(SettingsPopupTest, MatchLengthIsStoredByOkOnTheStartMenuOnly) {
    const bool table = GetParam() == SceneNames::Game;
    for (const char* button : {"BtnCancel", "BtnClose", "BtnOk"}) {
        SCOPED_TRACE(button);
        Open();
        ASSERT_TRUE(Settings().BtnEndScore->Selected());
        PressSwitch(*Settings().BtnEndScore);
        EXPECT_EQ(Settings().BtnEndScore->Selected(), table) << "the switch flips on the start menu only";
        EXPECT_EQ(GameSettings().GameTypeId, 1) << "nothing stored by the switch";
        const std::string name = button;
        Press((name == "BtnOk"       ? Settings().BtnOk
               : name == "BtnCancel" ? Settings().BtnCancel
                                     : Settings().BtnClose)
                  ->GetNode());
        Settle();
        if (name != "BtnOk" || table) {
            EXPECT_EQ(GameSettings().GameTypeId, 1);
        }
    }
    if (table) return;
    EXPECT_EQ(GameSettings().GameTypeId, 2);
    ASSERT_NE(GameSettings().GameType, nullptr);
    EXPECT_EQ(GameSettings().GameType->EndScore, 100) << "the next match plays to 100";
    const std::string text = testing_support::TempFolder::Read(engine::Storage::Root() / SETTINGS_FILE);
    EXPECT_NE(text.find("<GameTypeId>2</GameTypeId>"), std::string::npos);
    Open();
    EXPECT_FALSE(Settings().BtnEndScore->Selected()) << "the next opening shows the stored length";
}

TEST_P(SettingsPopupTest, HomeAndRestartAskAboveThePopupOnlyAtTheTable) {
    if (GetParam() == SceneNames::Start) {
        Open();
        Press(Settings().BtnHome->GetNode());
        Press(Settings().BtnRestart->GetNode());
        EXPECT_FALSE(Popups().IsOpen(&Confirm())) << "disabled on the start menu";
        return;
    }
    // "No" comes back to the settings.
    for (const char* button : {"BtnHome", "BtnRestart"}) {
        SCOPED_TRACE(button);
        Open();
        Press((std::string(button) == "BtnHome" ? Settings().BtnHome : Settings().BtnRestart)->GetNode());
        ASSERT_TRUE(Popups().IsOpen(&Confirm()));
        EXPECT_EQ(Confirm().TxtMessage->Text(), std::string(button) == "BtnHome" ? "Home?" : "Game Reset");
        EXPECT_EQ(Confirm().TxtOk->Text(), "Yes");
        EXPECT_EQ(Confirm().TxtCancel->Text(), "No");
        EXPECT_TRUE(Popups().IsOpen(&Settings())) << "stays open beneath";
        EXPECT_GT(Confirm().GetNode()->SiblingIndex(), Settings().GetNode()->SiblingIndex()) << "drawn above";
        ASSERT_TRUE(App->RunFast([this] { return Confirm().GetNode()->Position().Y == 0; }, 2));
        Press(Confirm().BtnCancel->GetNode());
        Settle();
        EXPECT_TRUE(Popups().IsOpen(&Settings()));
        EXPECT_EQ(Popups().GetOpenCount(), 1u);
        Press(Settings().BtnClose->GetNode());
        Settle();
    }

    // Yes to "Game Reset": a new match in a fresh game scene, one frame later.
    const GameManager* before =
        App->GetEngine().ActiveScene().Find("GameManager")->GetComponent<GameManager>();
    const int previous = before->InstanceId();
    Open();
    Press(Settings().BtnRestart->GetNode());
    ASSERT_TRUE(App->RunFast([this] { return Confirm().GetNode()->Position().Y == 0; }, 2));
    Press(Confirm().BtnOk->GetNode());
    ASSERT_TRUE(App->RunFast(
        [&] {
            const engine::Node* node = App->GetEngine().ActiveScene().Find("GameManager");
            return node && node->GetComponent<GameManager>()->InstanceId() != previous;
        },
        2));
    EXPECT_EQ(engine::Scenes::ActiveName(), "Game");

    // Yes to "Home?": the start menu.
    App->Step();
    Open();
    Press(Settings().BtnHome->GetNode());
    ASSERT_TRUE(App->RunFast([this] { return Confirm().GetNode()->Position().Y == 0; }, 2));
    Press(Confirm().BtnOk->GetNode());
    ASSERT_TRUE(App->RunFast([] { return engine::Scenes::ActiveName() == "Start"; }, 2));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, SettingsPopupTest,
                         ::testing::Values(SceneNames::Start, SceneNames::Game),
                         [](const auto& param) { return ToString(param.param); });

}  // namespace
