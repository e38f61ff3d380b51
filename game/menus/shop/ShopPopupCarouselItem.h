// One theme tile of the shop: the theme's icon and whether it is the active one, available, or
// locked; a locked tile shows what unlocks it, a pisti total (the price with a bar towards it)
// or rating the game. A press on the tile plays the click and tells the carousel.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/theme/ThemeData.h"
#include "game/table/views/ScoreBoardViewItemControl.h"
#include "korbit/ui/controls/carousel/NCarouselItem.h"
#include "korbit/ui/controls/progressBar/NProgressBar.h"

class ShopPopupCarouselItem : public korbit::ui::controls::carousel::NCarouselItem {
public:
    static constexpr const char* ICON_PATH = "sprites\\_themes\\icons\\";

    engine::Ref<engine::Button> BtnBg;
    engine::Ref<engine::Image> ImgItem;
    engine::Ref<engine::Node> LockIcons;
    engine::Ref<engine::Image> ImgLockNormal;
    engine::Ref<engine::Image> ImgLockStar;
    engine::Ref<engine::Image> ImgSelected;
    engine::Ref<korbit::ui::controls::progressBar::NProgressBar> ProgressBar;
    engine::Ref<ScoreBoardViewItemControl> ScoreItemPisti;
    engine::Ref<engine::Label> TxtAvailable;
    engine::Ref<engine::Label> TxtSelected;
    engine::Ref<engine::Label> TxtRate;

    const std::shared_ptr<::ThemeData>& ThemeData() const { return _themeData; }
    bool Locked() const { return _locked; }

    // Fills the tile from the theme, the current pisti total and the rated flag.
    void SetData(const std::shared_ptr<::ThemeData>& themeData);
    // Shows or hides the selection frame; a locked tile is never shown selected.
    void SetSelected(bool value);

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void OnBtnBgClick();

    std::shared_ptr<::ThemeData> _themeData;
    bool _locked = false;
};
