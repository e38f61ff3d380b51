// The user's preferences and the way out of a match: the sound switch, the match length (chosen
// on the start menu only), home and restart (at the table only, each asked first), and OK, cancel
// and the close cross. It works on the user's settings in place and saves them through the
// settings data manager:
//   - the sound switch stores its state and saves at once (also when a filling sets it);
//   - OK stores the sound switch and, on the start menu, the match length, then saves;
//   - cancel puts the sound setting back to what it was when the popup was filled, in memory
//     only (the file gets it at the next save of the settings);
//   - the cross only closes: the sound keeps what the switch last set, the match length is not
//     stored.
// Every control clicks, the click being decided by the stored sound setting at that moment.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "game/menus/settings/SettingsPopupData.h"
#include "korbit/ui/controls/button/NButton.h"
#include "korbit/ui/controls/button/NButtonToggle.h"
#include "korbit/ui/popup/NPopup.h"

class SettingsPopup : public korbit::ui::popup::NPopup {
public:
    engine::Ref<engine::Image> ImgHeader;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<korbit::ui::controls::button::NButton> BtnHome;
    engine::Ref<korbit::ui::controls::button::NButtonToggle> BtnSound;
    // Selected: a match to 50 points (GameTypeId Fifty); not selected: to 100 (Hundred).
    engine::Ref<korbit::ui::controls::button::NButtonToggle> BtnEndScore;
    engine::Ref<korbit::ui::controls::button::NButton> BtnRestart;
    engine::Ref<engine::Button> BtnOk;
    engine::Ref<engine::Button> BtnCancel;
    engine::Ref<engine::Label> TxtBtnOk;
    engine::Ref<engine::Label> TxtBtnCancel;

    const std::shared_ptr<SettingsPopupData>& PopupData() const { return _popupData; }
    void OnDestroy() override;

protected:
    void OnAwake() override;
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    void OnBtnSoundToggle(korbit::ui::controls::toggle::NToggle* toggle);
    void OnBtnEndScoreToggle(korbit::ui::controls::toggle::NToggle* toggle);
    void OnBtnHomeClick();
    void OnBtnRestartClick();
    void OnBtnOkClick();
    void OnBtnCancelClick();
    void OnBtnCloseClick();
    void OnGoHomeOK(const std::shared_ptr<ConfirmPopupData>& popupData);
    void OnRestartOK(const std::shared_ptr<ConfirmPopupData>& popupData);

    void Ask(const char* message, ConfirmPopupResultHandler<SettingsPopup> onConfirmOk);
    void Close();

    std::shared_ptr<SettingsPopupData> _popupData;
    bool _initSoundOn = false;
};
