// The avatar selection: every Allied avatar of the catalogue with the user's current one marked.
// The popup changes nothing itself: OK hands the selected avatar to the record's OnConfirmOk,
// Cancel raises OnConfirmCancel with no avatar, the close cross raises nothing; each button
// hides the popup first. The items are rebuilt at every showing, so the mark starts at the
// avatar the user has now.
//
// A current avatar that is not among the Allied avatars leaves no item selected; OK then reports
// no avatar (null), which leaves the user's avatar as it is.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/avatar/AvatarSelectPopupCarousel.h"
#include "game/menus/avatar/AvatarSelectPopupData.h"
#include "korbit/ui/popup/NPopup.h"

class AvatarSelectPopup : public korbit::ui::popup::NPopup {
public:
    engine::Ref<engine::Button> BtnOk;
    engine::Ref<engine::Button> BtnCancel;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Label> TxtBtnOk;
    engine::Ref<engine::Label> TxtBtnCancel;
    engine::Ref<AvatarSelectPopupCarousel> AvatarCarousel;

    const std::shared_ptr<AvatarSelectPopupData>& PopupData() const { return _popupData; }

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

    std::shared_ptr<AvatarSelectPopupData> _popupData;
};
