// The theme shop: the user's pisti total above a carousel with one tile per catalogue theme.
// OK makes the selected tile's theme the table's theme and saves it; Cancel and the close cross
// leave everything as it was. The tiles are rebuilt every time the shop is shown.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/shop/ShopPopupCarousel.h"
#include "game/table/views/ScoreBoardViewItemControl.h"
#include "korbit/ui/popup/NPopup.h"

class ShopPopup : public korbit::ui::popup::NPopup {
public:
    engine::Ref<ScoreBoardViewItemControl> ScoreItemPisti;
    engine::Ref<ShopPopupCarousel> ShopCarousel;
    engine::Ref<engine::Button> BtnOk;
    engine::Ref<engine::Button> BtnCancel;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Label> TxtBtnOk;
    engine::Ref<engine::Label> TxtBtnCancel;

    ShopPopup() { ShowWithOverlay = true; }

    // Rebuilds the tiles from the catalogue, the pisti total and the rated flag, and selects the
    // active theme's tile.
    void SetCarousel();

    void OnDestroy() override;

protected:
    void OnAwake() override;
    // The data is not read: the shop shows the user's own state.
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    void OnBtnOkClick();
    void OnBtnCancelClick();
    void OnBtnCloseClick();
    // The click and the slide-out every button starts with.
    void Close();
};
