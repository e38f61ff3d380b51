/*
 * Runs the shared life of a game-end popup: the buttons are wired on awake, a record fills both
 * player columns and the labels, and each later step is passed on through that record's events.
 * The popup decides nothing itself; a click plays its sound and raises the matching event with the
 * record as argument.
 */
#include "game/table/popups/GameEndPopup.h"

#include "game/managers/SoundManager.h"

void GameEndPopup::OnAwake() {
    // Enter plays again; Escape goes home, as the back key would.
    AcceptButton = BtnRestart;
    CancelButton = BtnHome;
    Init();
}

void GameEndPopup::Init() {
    if (engine::Button* button = BtnRestart.Get())
        button->OnClick.Subscribe(this, &GameEndPopup::OnBtnRestartClick);
    if (engine::Button* button = BtnHome.Get())
        button->OnClick.Subscribe(this, &GameEndPopup::OnBtnHomeClick);
}

void GameEndPopup::OnDestroy() {
    if (engine::Button* button = BtnRestart.Get())
        button->OnClick.Unsubscribe(this, &GameEndPopup::OnBtnRestartClick);
    if (engine::Button* button = BtnHome.Get())
        button->OnClick.Unsubscribe(this, &GameEndPopup::OnBtnHomeClick);
}

// The cast comes first, so data of another type leaves the popup's sound, record and texts
// untouched.
void GameEndPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    auto record = std::dynamic_pointer_cast<GameEndPopupData>(data);
    if (!record) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(_sound, SOUND_DELAY);
    _popupData = record;
    Fill(PlayerViewWon.Get(), record->PlayerDataWon);
    Fill(PlayerViewLost.Get(), record->PlayerDataLost);
    if (engine::Label* label = TxtHeader.Get()) label->SetText(_header);
    if (engine::Label* label = TxtBtnRestart.Get()) label->SetText("Play Again");
    if (engine::Label* label = TxtBtnHome.Get()) label->SetText("Home");
}

// Works on whatever is present: a missing view or player skips the column, and missing avatar or
// score data leaves those fields as they were. An avatar without a name or sprite name passes an
// empty string.
void GameEndPopup::Fill(GameEndPopupPlayerView* view, const std::shared_ptr<PlayerData>& player) {
    if (!view || !player) return;
    if (player->AvatarData) {
        view->SetName(player->AvatarData->Name.value_or(""));
        view->SetAvatar(player->AvatarData->SpriteName.value_or(""));
    }
    if (player->ScoreVm) {
        view->SetScore(player->ScoreVm->TotalScore);
        view->SetPistiCount(player->ScoreVm->Pisti);
    }
}

void GameEndPopup::OnShowComplete() {
    // The local copy keeps the record, and with it the event being raised, alive even if a handler
    // causes _popupData to be replaced. Both button handlers do the same.
    const std::shared_ptr<GameEndPopupData> record = _popupData;
    if (record) record->OnShowComplete.Raise(record);
}

void GameEndPopup::OnBtnRestartClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    const std::shared_ptr<GameEndPopupData> record = _popupData;
    if (record) record->OnRestartGame.Raise(record);
}

void GameEndPopup::OnBtnHomeClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    const std::shared_ptr<GameEndPopupData> record = _popupData;
    if (record) record->OnGotoHome.Raise(record);
}
