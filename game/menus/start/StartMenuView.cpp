/*
 * Wires the start menu's buttons and runs the rating question. Each button handler plays the click
 * and then hands over to the game or the popup manager. The question is raised from OnAwake
 * according to the stored rating state, and both of its answers go through SetRateState, which
 * changes the shared settings object and saves it.
 */
#include "game/menus/start/StartMenuView.h"

#include "engine/log/Log.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneNames.h"
#include "game/menus/settings/SettingsPopupData.h"
#include "game/menus/start/MenuClick.h"
#include "game/play/Game.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/SpritePaths.h"
#include "korbit/util/NColor.h"

namespace {

// Returns the settings' own object, not a copy, which is why SetRateState can change it and then
// save the settings. The result is null when the settings manager, the game settings or the rating
// data is missing.
std::shared_ptr<UserGameRateData> UserRate() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    const auto game = settings ? settings->GetUserGameSettingData() : nullptr;
    return game ? game->UserGameRateData : nullptr;
}

// Without a popup manager the request is dropped silently.
void ShowPopup(PopupName name, std::shared_ptr<korbit::ui::core::NUIData> data) {
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(ToString(name), std::move(data));
}

}  // namespace

void StartMenuView::OnAwake() {
    if (engine::Image* background = ImgMainBg.Get())
        background->SetColor(korbit::util::NColor::RGBToColor(23, 165, 80, 255));
    if (engine::Button* button = BtnStartGame.Get())
        button->OnClick.Subscribe(this, &StartMenuView::OnBtnStartGameClick);
    if (engine::Button* button = BtnSettings.Get())
        button->OnClick.Subscribe(this, &StartMenuView::OnBtnSettingsClick);
    if (engine::Button* button = BtnStore.Get())
        button->OnClick.Subscribe(this, &StartMenuView::OnBtnStoreClick);

    const std::shared_ptr<UserGameRateData> rate = UserRate();
    // An answer leaves the state at Rated or Ignored, so this test fails on later visits unless
    // something sets Ready again.
    if (rate && rate->State == static_cast<int32_t>(GameRateState::Ready)) ShowRateUsPopup();
}

void StartMenuView::OnDestroy() {
    if (engine::Button* button = BtnStartGame.Get())
        button->OnClick.Unsubscribe(this, &StartMenuView::OnBtnStartGameClick);
    if (engine::Button* button = BtnSettings.Get())
        button->OnClick.Unsubscribe(this, &StartMenuView::OnBtnSettingsClick);
    if (engine::Button* button = BtnStore.Get())
        button->OnClick.Unsubscribe(this, &StartMenuView::OnBtnStoreClick);
}

void StartMenuView::OnBtnStartGameClick() {
    PlayMenuClick();
    if (Game* game = Game::Instance()) game->StartNewGame();
}

// Opened from the start menu: Home and Restart are off, the match length can be chosen.
void StartMenuView::OnBtnSettingsClick() {
    PlayMenuClick();
    ShowPopup(PopupName::SettingsPopup, std::make_shared<SettingsPopupData>(SceneNames::Start));
}

void StartMenuView::OnBtnStoreClick() {
    PlayMenuClick();
    ShowPopup(PopupName::ShopPopup, nullptr);
}

void StartMenuView::ShowRateUsPopup() {
    ShowPopup(PopupName::ConfirmPopup,
              std::make_shared<ConfirmPopupData>(
                  korbit::assets::SpritePaths::ICON_QUESTION_BROWN, "LIKE GAME?", std::any(), "YES", "CANCEL",
                  this, &StartMenuView::OnRateUsConfirmOK, &StartMenuView::OnRateUsConfirmCancel));
}

void StartMenuView::OnRateUsConfirmOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    // The answer is stored before RateUs runs, so it does not depend on what happens there.
    SetRateState(GameRateState::Rated);
    if (Game* game = Game::Instance()) game->RateUs();
}

void StartMenuView::OnRateUsConfirmCancel(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    SetRateState(GameRateState::Ignored);
}

void StartMenuView::SetRateState(GameRateState state) {
    const std::shared_ptr<UserGameRateData> rate = UserRate();
    if (!rate) return;
    rate->State = static_cast<int32_t>(state);
    // The settings manager can be used unchecked because UserRate returned data, which it can only
    // do through that manager. If saving fails, the new state still holds in memory and only a
    // warning is logged.
    if (const engine::WriteResult saved = DataManagers::Instance().SettingsDataManager->Save(); !saved)
        engine::Log::Warning("[StartMenuView] The settings could not be saved: {}", saved.Error);
}
