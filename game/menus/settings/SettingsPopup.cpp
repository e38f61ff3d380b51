#include "game/menus/settings/SettingsPopup.h"

#include "engine/log/Log.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneManager.h"
#include "game/managers/SoundManager.h"
#include "game/play/Game.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/SpritePaths.h"

namespace {

std::shared_ptr<UserAppSettingData> UserAppSettings() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    return settings ? settings->GetUserAppSettingData() : nullptr;
}

std::shared_ptr<UserGameSettingData> UserGameSettings() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    return settings ? settings->GetUserGameSettingData() : nullptr;
}

bool StoredSoundOn() {
    const auto app = UserAppSettings();
    return app && app->SoundOn;
}

void SetStoredSoundOn(bool on) {
    if (const auto app = UserAppSettings()) app->SoundOn = on;
}

void SaveSettings() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    if (!settings) return;
    if (const engine::WriteResult saved = settings->Save(); !saved)
        engine::Log::Warning("[SettingsPopup] The settings could not be saved: {}", saved.Error);
}

// Decided by the stored sound setting at the moment of the call (the sound manager asks it).
void Click() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
}

}  // namespace

void SettingsPopup::OnAwake() {
    // The keyboard's Enter keeps the choices, Escape cancels them.
    AcceptButton = BtnOk;
    CancelButton = BtnCancel ? BtnCancel : BtnClose;
    if (BtnHome) BtnHome->OnClick.Subscribe(this, &SettingsPopup::OnBtnHomeClick);
    if (BtnRestart) BtnRestart->OnClick.Subscribe(this, &SettingsPopup::OnBtnRestartClick);
    if (BtnSound) BtnSound->NToggleEvent.Subscribe(this, &SettingsPopup::OnBtnSoundToggle);
    if (BtnEndScore) BtnEndScore->NToggleEvent.Subscribe(this, &SettingsPopup::OnBtnEndScoreToggle);
    if (BtnOk) BtnOk->OnClick.Subscribe(this, &SettingsPopup::OnBtnOkClick);
    if (BtnCancel) BtnCancel->OnClick.Subscribe(this, &SettingsPopup::OnBtnCancelClick);
    if (BtnClose) BtnClose->OnClick.Subscribe(this, &SettingsPopup::OnBtnCloseClick);
}

void SettingsPopup::OnDestroy() {
    if (BtnHome) BtnHome->OnClick.Unsubscribe(this, &SettingsPopup::OnBtnHomeClick);
    if (BtnRestart) BtnRestart->OnClick.Unsubscribe(this, &SettingsPopup::OnBtnRestartClick);
    if (BtnSound) BtnSound->NToggleEvent.Unsubscribe(this, &SettingsPopup::OnBtnSoundToggle);
    if (BtnEndScore) BtnEndScore->NToggleEvent.Unsubscribe(this, &SettingsPopup::OnBtnEndScoreToggle);
    if (BtnOk) BtnOk->OnClick.Unsubscribe(this, &SettingsPopup::OnBtnOkClick);
    if (BtnCancel) BtnCancel->OnClick.Unsubscribe(this, &SettingsPopup::OnBtnCancelClick);
    if (BtnClose) BtnClose->OnClick.Unsubscribe(this, &SettingsPopup::OnBtnCloseClick);
}

void SettingsPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    // Without a record of its own the popup shows what it showed last.
    auto record = std::dynamic_pointer_cast<SettingsPopupData>(data);
    if (!record) return;
    _popupData = record;

    if (record->SceneName == SceneNames::Game) {
        if (BtnEndScore) BtnEndScore->SetInteractible(false);
        if (BtnHome) BtnHome->SetDisable(false);
        if (BtnRestart) BtnRestart->SetDisable(false);
    } else if (record->SceneName == SceneNames::Start) {
        if (BtnEndScore) BtnEndScore->SetInteractible(true);
        if (BtnHome) BtnHome->SetDisable(true);
        if (BtnRestart) BtnRestart->SetDisable(true);
    }

    // Dispatched: the sound handler runs now (a click while sound is on, and a save).
    if (BtnSound) BtnSound->SetSelected(StoredSoundOn(), true);
    _initSoundOn = StoredSoundOn();
    const auto game = UserGameSettings();
    const bool fifty = game && game->GameTypeId == static_cast<int32_t>(GameTypeId::Fifty);
    if (BtnEndScore) BtnEndScore->SetSelected(fifty, true);

    if (TxtBtnOk) TxtBtnOk->SetText("OK");
    if (TxtBtnCancel) TxtBtnCancel->SetText("CANCEL");
}

void SettingsPopup::OnBtnSoundToggle(korbit::ui::controls::toggle::NToggle* toggle) {
    // The click is decided before the change: turning sound on is silent, turning it off clicks.
    Click();
    SetStoredSoundOn(toggle->Selected());
    SaveSettings();
}

void SettingsPopup::OnBtnEndScoreToggle(korbit::ui::controls::toggle::NToggle* toggle) {
    (void)toggle;
    Click();
}

void SettingsPopup::OnBtnHomeClick() {
    Click();
    Ask("Home?", &SettingsPopup::OnGoHomeOK);
}

void SettingsPopup::OnBtnRestartClick() {
    Click();
    Ask("Game Reset", &SettingsPopup::OnRestartOK);
}

void SettingsPopup::Ask(const char* message, ConfirmPopupResultHandler<SettingsPopup> onConfirmOk) {
    // Asked above this popup, which stays open beneath: "No" comes back to it.
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->Show(
            ToString(PopupName::ConfirmPopup),
            std::make_shared<ConfirmPopupData>(korbit::assets::SpritePaths::ICON_QUESTION_BROWN, message,
                                               std::any(), "Yes", "No", this, onConfirmOk, nullptr));
    }
}

void SettingsPopup::OnGoHomeOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadStart();
}

void SettingsPopup::OnRestartOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    if (Game* game = Game::Instance()) game->StartNewGame();
}

void SettingsPopup::OnBtnOkClick() {
    Click();
    if (BtnSound) SetStoredSoundOn(BtnSound->Selected());
    // The match length is chosen on the start menu only, and kept only by OK: the matches of this
    // run play to it (loading the settings starts every run at 50 again).
    if (_popupData && _popupData->SceneName == SceneNames::Start && BtnEndScore) {
        const auto& settings = DataManagers::Instance().SettingsDataManager;
        if (settings) {
            settings->SetUserGameType(
                static_cast<int32_t>(BtnEndScore->Selected() ? GameTypeId::Fifty : GameTypeId::Hundred));
        }
    }
    SaveSettings();
    Close();
}

void SettingsPopup::OnBtnCancelClick() {
    // In memory only: the file receives it at the next save of the settings.
    SetStoredSoundOn(_initSoundOn);
    Click();
    Close();
}

void SettingsPopup::OnBtnCloseClick() {
    Click();
    Close();
}

void SettingsPopup::Close() {
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
}
