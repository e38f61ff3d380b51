// A message with one acknowledgement button ("OK") and a close cross. OK plays the click, slides
// the popup out and raises the record's answer; the cross only closes.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/popups/InfoPopupData.h"
#include "korbit/ui/popup/NPopup.h"

class InfoPopup : public korbit::ui::popup::NPopup {
public:
    static constexpr const char* BTN_OK_TEXT = "OK";

    engine::Ref<engine::Label> TxtMessage;
    engine::Ref<engine::Button> BtnOk;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Label> TxtBtnOk;

    const std::shared_ptr<InfoPopupData>& PopupData() const { return _popupData; }
    void OnDestroy() override;

protected:
    void OnAwake() override;
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    void OnBtnOkClick();
    void OnBtnCloseClick();
    void Close();

    std::shared_ptr<InfoPopupData> _popupData;
};
