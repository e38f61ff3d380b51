// What the won and the lost popup share: both players side by side (the winner's column first),
// a header, "Play Again" and "Home". Neither button hides the popup: the game's answers load
// another scene, which takes the popup with it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/managers/SoundName.h"
#include "game/table/popups/GameEndPopupData.h"
#include "game/table/popups/GameEndPopupPlayerView.h"
#include "korbit/ui/popup/NPopup.h"

class GameEndPopup : public korbit::ui::popup::NPopup {
public:
    static constexpr float SOUND_DELAY = 0.25f;

    engine::Ref<GameEndPopupPlayerView> PlayerViewWon;
    engine::Ref<GameEndPopupPlayerView> PlayerViewLost;
    engine::Ref<engine::Button> BtnRestart;
    engine::Ref<engine::Button> BtnHome;
    engine::Ref<engine::Label> TxtHeader;
    engine::Ref<engine::Label> TxtBtnRestart;
    engine::Ref<engine::Label> TxtBtnHome;

    const std::shared_ptr<GameEndPopupData>& PopupData() const { return _popupData; }
    void OnDestroy() override;

protected:
    GameEndPopup(std::string header, SoundName sound) : _header(std::move(header)), _sound(sound) {}

    void OnAwake() override;
    void OnShowComplete() override;
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    // Subscribes both buttons.
    void Init();
    void OnBtnRestartClick();
    void OnBtnHomeClick();
    static void Fill(GameEndPopupPlayerView* view, const std::shared_ptr<PlayerData>& player);

    std::string _header;
    SoundName _sound;
    std::shared_ptr<GameEndPopupData> _popupData;
};
