// The splash and the start menu driven through the engine's input: the splash's fade and its
// hand-over to the start menu, each menu button's effect, the rating question and its answers,
// the language switch, the games-service buttons and the table's settings button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/UrlCapture.h"
#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManagers.h"
#include "game/data/XmlDataFiles.h"
#include "game/data/settings/SettingsManager.h"
#include "game/managers/SceneManager.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/menus/settings/SettingsPopupData.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiParts.h"
#include "game/services/SocialManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/data/providers/NXmlDataProvider.h"
#include "korbit/ui/popup/NPopup.h"
#include "tests/support/StorageScopes.h"

namespace {

using engine::Node;

// The real application booted from the splash, its user documents in a fresh folder.
class MenuTest : public ::testing::Test {
protected:
    // The local games service goes in before the application is created, and the scenes are
    // registered before one is loaded by name. Tests start on the splash and move on with RunTo().
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        // SetGames hands back the service it replaces; it is kept here so that TearDown can put it
        // back.
        _previousGames = engine::Services::SetGames(std::make_unique<engine::LocalGamesService>());
        // The cast holds because the service installed one line above is of this type. Services
        // keeps the ownership.
        Games = static_cast<engine::LocalGamesService*>(&engine::Services::Games());
        App = std::make_unique<engine::Headless>();
        App->SetRendering(false);
        scenes::RegisterScenes();
        engine::Scenes::Load("Init");
    }
    // The application goes first, while the local games service is still installed. The quit
    // request and the log level are static state that would otherwise carry over into the next
    // test.
    void TearDown() override {
        App.reset();
        engine::Services::SetGames(std::move(_previousGames));
        engine::Application::ClearQuitRequest();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }

    // Runs until the scene is up and has had its first frame.
    void RunTo(const char* scene) {
        // A fatal assertion leaves only this helper, so after a timeout the test body still runs
        // on and its own checks must cope with the wrong scene.
        ASSERT_TRUE(App->RunFast([scene] { return engine::Scenes::ActiveName() == scene; }, 10));
        App->Step();
    }
    // Searches the scene active at the time of the call, so a view must be fetched again after a
    // scene change. A missing node gives null, which callers check before use.
    template <class T>
    T* Find(const char* name) {
        Node* node = App->GetEngine().ActiveScene().Find(name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Presses the named node, or its child of that name.
    void Press(const char* name, const char* child = nullptr) {
        Node* node = App->GetEngine().ActiveScene().Find(name);
        if (node && child) node = node->FindChild(child);
        ASSERT_NE(node, nullptr) << name;
        // The press is aimed at a point on the screen and not at the node itself, so it reaches
        // whatever lies on top there.
        App->PressScreen(engine::Canvas::CanvasToScreen(node->Position().XY()));
        // A step of zero length delivers the press without moving time on, so checks right after
        // it see the state before any animation or delay has advanced.
        App->Step(0);
    }
    // Counts the clicks since the application started. Tests take the number before a press and
    // compare the difference.
    size_t Clicks() const {
        size_t clicks = 0;
        for (const auto& played : App->Sounds().Played())
            clicks += played.Clip == "sounds/ButtonClick" ? 1 : 0;
        return clicks;
    }
    PopupManager& Popups() { return *PopupManager::Instance(); }
    // The one open popup's node name, empty when none is open.
    std::string OpenPopup() {
        std::string open;
        // All registrations are walked, skipping those without a popup. Were several open, the
        // last one registered would be named.
        for (const auto& registered : Popups().RegisterDataList) {
            if (registered.NUI && Popups().IsOpen(registered.NUI.Get()))
                open = registered.NUI->GetNode()->Name();
        }
        return open;
    }
    // Stands in for a popup this scene does not build (yet), registered under its name.
    void StandIn(PopupName name) {
        if (Popups().GetRegisterData(ToString(name))) return;
        Node* node = scenes::UiNode(Popups().GetNode(), ToString(name), {0, 0}, {400, 400});
        auto* popup = node->AddComponent<korbit::ui::popup::NPopup>();
        // Starts inactive, as a popup that has not been shown yet.
        node->SetActive(false);
        Popups().RegisterDataList.push_back(scenes::Registration(popup));
    }

    // Loads the settings from the file on each call, so a check against it proves that a change
    // was saved and not just made in memory.
    static std::shared_ptr<UserSettingsDataCollection> StoredSettings() {
        return korbit::data::providers::NXmlDataProvider::LoadFromPersistent<UserSettingsDataCollection>(
            XmlDataFiles::USER_SETTING);
    }
    // Refers to the live settings in memory. A change made through it reaches the file only with a
    // Save().
    static UserGameRateData& Rate() {
        return *DataManagers::Instance().SettingsDataManager->GetUserGameSettingData()->UserGameRateData;
    }
    // Changes the setting in memory only, which is enough for presses made in the same run.
    static void SetSound(bool on) {
        DataManagers::Instance().SettingsDataManager->GetUserAppSettingData()->SoundOn = on;
    }

    // Held by pointer so that TearDown can destroy it before the previous games service returns.
    std::unique_ptr<engine::Headless> App;
    // Borrowed from Services and valid only until TearDown swaps the service out.
    engine::LocalGamesService* Games = nullptr;

private:
    // As a member it is built before SetUp and destroyed after TearDown, so it spans the
    // application's whole life, including anything saved on the way out.
    testing_support::PersistentScope _persistent;
    std::unique_ptr<engine::GamesService> _previousGames;
};

TEST_F(MenuTest, SplashShowsTheVersionFadesInOverThreeQuartersOfASecondAndGivesWayAfterOneAndAHalf) {
    // The first frame has to run before the splash is examined.
    App->Step();
    SplashView* splash = Find<SplashView>("SplashView");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->TxtVersion->Text(), engine::Application::Version());
    float last = splash->canvasGroup->Alpha;
    EXPECT_LT(last, 0.1f);
    // Frames are stepped one by one up to 0.7 s. Equal values are accepted, so the fade may stand
    // still for a frame but not fall back.
    while (App->GetEngine().Now() < 0.7) {
        App->Step();
        EXPECT_GE(splash->canvasGroup->Alpha, last) << "only rises";
        last = splash->canvasGroup->Alpha;
    }
    EXPECT_LT(last, 1.0f) << "not yet at 0.7 s";
    // This brings the clock to about 0.8 s, just past the three quarters of a second, where the
    // alpha must be exactly 1.
    App->Advance(0.1);
    EXPECT_EQ(splash->canvasGroup->Alpha, 1.0f);

    // Advances by what is left to 1.4 s, about 0.6 s from here. The 0.2 s after the check then
    // crosses the 1.5 s mark to about 1.6 s.
    App->Advance(1.4 - App->GetEngine().Now());
    EXPECT_EQ(engine::Scenes::ActiveName(), "Init") << "still the splash at 1.4 s";
    App->Advance(0.2);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Start");
}

TEST_F(MenuTest, EachStartMenuButtonClicksAndOpensItsPopupOrStartsAMatch) {
    RunTo("Start");
    StartMenuView* menu = Find<StartMenuView>("StartMenuView");
    ASSERT_NE(menu, nullptr);
    const engine::Color tint = menu->ImgMainBg->GetColor();
    EXPECT_NEAR(tint.R, 23 / 255.0f, 1e-4f);
    EXPECT_NEAR(tint.G, 165 / 255.0f, 1e-4f);
    EXPECT_NEAR(tint.B, 80 / 255.0f, 1e-4f);
    // The score board must show the total held by the data manager, whatever that is in the
    // packaged data.
    EXPECT_EQ(menu->ScoreBoardView->ScoreItemPisti->TxtValue->Text(),
              std::to_string(DataManagers::Instance().ScoreDataManager->GetPisti()));
    StandIn(PopupName::SettingsPopup);
    StandIn(PopupName::ShopPopup);

    for (const bool sound : {true, false}) {
        SetSound(sound);
        for (const char* button : {"BtnSettings", "BtnStore"}) {
            SCOPED_TRACE(std::string(button) + (sound ? " with sound" : " silent"));
            // Taken anew in each of the four passes, so only the clicks of this one press are
            // counted.
            const size_t clicks = Clicks();
            Press(button);
            EXPECT_EQ(OpenPopup(), button == std::string("BtnSettings") ? "SettingsPopup" : "ShopPopup");
            // The button's click; the settings popup's filling clicks twice more.
            const size_t filling = button == std::string("BtnSettings") ? 2 : 0;
            // With sound the settings button gives 1 + 2 = 3 clicks and the store button 1; with
            // sound off both give 0.
            EXPECT_EQ(Clicks(), clicks + (sound ? 1 + filling : 0));
            Popups().Hide(dynamic_cast<korbit::ui::popup::NPopup*>(Popups().GetRegisteredUI(OpenPopup())));
            // Hiding takes time, so the popup is given 0.3 s to leave before the next button is
            // pressed.
            App->Advance(0.3);
            EXPECT_EQ(Popups().GetOpenCount(), 0u);
        }
    }

    // The loop ended with sound off, and the click of the start button is to be counted.
    SetSound(true);
    const size_t clicks = Clicks();
    Press("BtnStartGame");
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Start") << "the table comes a frame later";
    App->Step();
    App->Step();
    EXPECT_EQ(engine::Scenes::ActiveName(), "Game");
}

TEST_F(MenuTest, RatingQuestionOnlyWhenReadyAndItsAnswersStoreTheState) {
    RunTo("Start");
    EXPECT_EQ(OpenPopup(), "") << "the packaged prompt is not armed";
    // Collects the addresses opened from here on, across all the cases.
    engine::UrlCapture urls;
    struct Case {
        GameRateState State;
        const char* Answer;  // nullptr: no question expected
        GameRateState Stored;
    };
    // Each row sets its own state, so most could stand anywhere, but the "BtnOk" row has to be
    // last: it sets the Rated flag, which no row resets and which the rows before it expect to be
    // false.
    const Case cases[] = {
        {GameRateState::Waiting, nullptr, GameRateState::Waiting},
        {GameRateState::Rated, nullptr, GameRateState::Rated},
        {GameRateState::Ignored, nullptr, GameRateState::Ignored},
        {GameRateState::Ready, "BtnClose", GameRateState::Ready},
        {GameRateState::Ready, "BtnCancel", GameRateState::Ignored},
        {GameRateState::Ready, "BtnOk", GameRateState::Rated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.State)) + " " + (c.Answer ? c.Answer : "-"));
        Rate().State = static_cast<int32_t>(c.State);
        // The state is saved and the start menu loaded again, because the question is decided as
        // the menu comes up.
        ASSERT_TRUE(DataManagers::Instance().SettingsDataManager->Save());
        SceneManager::Instance()->LoadStart();
        // The scene being left is also called "Start", so RunTo alone could be satisfied by the
        // old one. This frame lets the reload happen first.
        App->Step();
        RunTo("Start");
        if (!c.Answer) {
            EXPECT_EQ(OpenPopup(), "");
            continue;
        }
        ASSERT_EQ(OpenPopup(), "ConfirmPopup");
        ConfirmPopup& question = *Popups().GetUI<ConfirmPopup>();
        EXPECT_EQ(question.TxtMessage->Text(), "LIKE GAME?");
        EXPECT_EQ(question.TxtOk->Text(), "YES");
        EXPECT_EQ(question.TxtCancel->Text(), "CANCEL");
        App->Advance(0.3);  // slid in
        const size_t opened = urls.Urls().size();
        // The button is sought under the popup, as its name alone does not say which popup it
        // belongs to.
        Press("ConfirmPopup", c.Answer);
        App->Advance(0.3);
        // Closing leaves the state at Ready, so the question comes back on a later visit, while
        // "CANCEL" and "YES" settle it as Ignored and Rated.
        EXPECT_EQ(StoredSettings()->GameSettingData->UserGameRateData->State, static_cast<int32_t>(c.Stored));
        const bool yes = c.Answer == std::string("BtnOk");
        EXPECT_EQ(StoredSettings()->GameSettingData->Rated, yes);
        EXPECT_EQ(urls.Urls().size(), opened + (yes ? 1 : 0)) << "the store page on yes only";
    }
}

TEST_F(MenuTest, LanguageSwitchStoresTheFirstLanguageAtOnceThenCyclesTheNineFlags) {
    RunTo("Start");
    LanguageMenuView* view = Find<LanguageMenuView>("LanguageMenuView");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->IconItemList.size(), 9u);
    // Returns every visible flag, so comparing with a list of one also proves that the other eight
    // are hidden.
    const auto shown = [view] {
        std::vector<LanguageId> visible;
        for (const auto& item : view->IconItemList)
            if (item->GetNode()->ActiveSelf()) visible.push_back(item->LanguageId);
        return visible;
    };
    // The packaged settings name no language: the first one is chosen and saved untouched.
    EXPECT_EQ(StoredSettings()->AppSettingData->LanguageId, static_cast<int32_t>(LanguageId::TR));
    EXPECT_EQ(shown(), std::vector<LanguageId>{LanguageId::TR});

    // The cycle starts after TR, the language already chosen, and the ninth press comes back to
    // it.
    const LanguageId order[] = {LanguageId::EN,  LanguageId::DE,  LanguageId::SPN,
                                LanguageId::RUS, LanguageId::UKR, LanguageId::ARA,
                                LanguageId::POL, LanguageId::ITA, LanguageId::TR};
    std::vector<LanguageId> heard;
    // Connected after the menu is up, so the choice of the first language is not heard and the
    // list holds just the nine presses.
    engine::Subscription listening = SettingsManager::Instance()->OnChangeLanguageEvent.Connect(
        [&heard](LanguageId id) { heard.push_back(id); });
    for (const LanguageId next : order) {
        SCOPED_TRACE(static_cast<int>(next));
        const size_t clicks = Clicks();
        Press("BtnChangeLanguage");
        // Read from the file after each press: a language is saved at once and not when the menu
        // is left.
        EXPECT_EQ(StoredSettings()->AppSettingData->LanguageId, static_cast<int32_t>(next));
        EXPECT_EQ(shown(), std::vector<LanguageId>{next});
        EXPECT_EQ(view->SelectedLanguageId(), next);
        EXPECT_EQ(Clicks(), clicks + 1);
    }
    // One event for each press, in the order of the presses.
    EXPECT_EQ(heard, std::vector<LanguageId>(std::begin(order), std::end(order)));

    // A new start menu shows the stored language.
    Press("BtnChangeLanguage");
    // The press above moved on from TR to EN, which the rebuilt menu has to read back from the
    // stored settings.
    SceneManager::Instance()->LoadStart();
    App->Step();
    RunTo("Start");
    // The view is fetched again, since the earlier pointer belongs to the scene that was replaced.
    EXPECT_EQ(Find<LanguageMenuView>("LanguageMenuView")->SelectedLanguageId(), LanguageId::EN);
}

// The flags are the pictures the language catalogue names, each one drawn.
TEST_F(MenuTest, EveryLanguageOfTheCatalogueHasItsNamedFlag) {
    RunTo("Start");
    const auto& languages = DataManagers::Instance().LanguageDataManager;
    ASSERT_NE(languages, nullptr);
    // Goes through the menu's own table of flags and looks each one up in the catalogue, so the
    // two must agree on language and picture name.
    for (const scenes::LanguageFlag& flag : scenes::LANGUAGE_FLAGS) {
        SCOPED_TRACE(std::string(flag.SpriteName));
        const std::shared_ptr<LanguageData> record =
            languages->GetLanguageData(static_cast<int>(flag.Language));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->SpriteName.value_or(""), flag.SpriteName);
        // The icon's node bears the name of its picture, so one string leads to both.
        Node* icon = App->GetEngine().ActiveScene().Find(std::string(flag.SpriteName));
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon->GetComponent<engine::Image>()->GetSprite(), nullptr);
    }
}

TEST_F(MenuTest, GamesServiceButtonsSendNoRequestAndMakeNoSound) {
    RunTo("Start");
    ASSERT_NE(SocialManager::Instance(), nullptr);
    const size_t clicks = Clicks();
    // Both counts are taken once the menu is up, so whatever was sent or played during the start
    // is not put down to the two buttons.
    const size_t before = Games->Requests().size();
    // The service's own screens are not ours to draw: both buttons reach SocialManager, which
    // sends nothing and makes no sound.
    Press("BtnLeaderBoard");
    Press("BtnAchievements");
    EXPECT_EQ(Games->Requests().size(), before);
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(MenuTest, TheTablesSettingsButtonOpensTheSettingsPopup) {
    RunTo("Start");
    Press("BtnStartGame");
    RunTo("Game");
    StandIn(PopupName::SettingsPopup);
    const size_t clicks = Clicks();
    // Names the panel first and then the button inside it, so the table's own settings button is
    // the one pressed.
    Press("SettingsPanelView", "BtnSettings");
    EXPECT_EQ(OpenPopup(), "SettingsPopup");
    // The button's click, then the two of the popup's filling.
    EXPECT_EQ(Clicks(), clicks + 3);
    // Stops here if nothing is open, because back() on an empty list is undefined.
    ASSERT_FALSE(Popups().OpenUIList().empty());
    const auto record = std::dynamic_pointer_cast<SettingsPopupData>(Popups().OpenUIList().back()->Data());
    ASSERT_NE(record, nullptr);
    // The record tells the popup which scene it was opened from, here the table and not the start
    // menu.
    EXPECT_EQ(record->SceneName, SceneNames::Game);
}

}  // namespace
