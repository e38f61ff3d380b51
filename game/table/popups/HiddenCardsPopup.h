// Shown when the user takes a pile that still holds cards dealt face down: those cards and the
// points they carry. The game waits until OK is pressed.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/table/popups/HiddenCardsPopupData.h"
#include "korbit/ui/popup/NPopup.h"

class HiddenCardsPopup : public korbit::ui::popup::NPopup {
public:
    std::vector<engine::Ref<engine::Image>> ImgCardList;
    engine::Ref<engine::Label> TxtHeader;
    engine::Ref<engine::Button> BtnOk;

    const std::shared_ptr<HiddenCardsPopupData>& PopupData() const { return _popupData; }
    void OnDestroy() override;

protected:
    void OnAwake() override;
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    void OnBtnOkClick();

    std::shared_ptr<HiddenCardsPopupData> _popupData;
};
