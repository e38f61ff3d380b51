// A yes-or-no question: a header picture, the question, an accept and a refuse button with the
// caller's labels, and a close cross. Each button plays the click, slides the popup out and then
// raises the record's answer for that button (the cross raises none), so the answer runs while
// the popup is still sliding out and counted as open.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "korbit/ui/popup/NPopup.h"

class ConfirmPopup : public korbit::ui::popup::NPopup {
public:
    engine::Ref<engine::Image> ImgHeader;
    engine::Ref<engine::Label> TxtMessage;
    engine::Ref<engine::Button> BtnOk;
    engine::Ref<engine::Button> BtnCancel;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Label> TxtOk;
    engine::Ref<engine::Label> TxtCancel;

    const std::shared_ptr<ConfirmPopupData>& PopupData() const { return _popupData; }
    void OnDestroy() override;

protected:
    void OnAwake() override;
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    void OnBtnOkClick();
    void OnBtnCancelClick();
    void OnBtnCloseClick();
    // The click and the slide-out every button starts with.
    void Close();

    std::shared_ptr<ConfirmPopupData> _popupData;
};
