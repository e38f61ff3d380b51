// The shop's tiles, one per theme, in ascending Order (themes of equal Order keep their catalogue
// order). A tap on an unlocked tile selects it; a tap on a tile that rating unlocks asks whether
// to rate the game now, and rating rebuilds the tiles while the shop stays open.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/data/theme/ThemeData.h"
#include "game/menus/popups/ConfirmPopupData.h"
#include "game/menus/shop/ShopPopupCarouselItem.h"
#include "korbit/ui/controls/carousel/NCarousel.h"

class ShopPopup;

using ThemeDataList = std::vector<std::shared_ptr<ThemeData>>;

class ShopPopupCarousel : public korbit::ui::controls::carousel::NCarousel<ThemeData, ShopPopupCarouselItem> {
public:
    engine::Ref<::ShopPopup> ShopPopup;

    const ThemeDataList& DataList() const { return _dataList; }

    void AddItem(const std::shared_ptr<ThemeData>& data) override;
    void RemoveItem(ShopPopupCarouselItem* item) override;
    // The first tile whose theme has data's Id, or null.
    ShopPopupCarouselItem* GetItem(const std::shared_ptr<ThemeData>& data) const;
    void OnSelectItem(korbit::ui::controls::carousel::NCarouselItem* item);
    void OnConfirmRateUsOK(const std::shared_ptr<ConfirmPopupData>& popupData);

protected:
    // data: a ThemeDataList; anything else keeps the current list.
    void OnSetData(const std::any& data) override;
    void OnInit() override { CreateItemList(&_dataList); }

private:
    ThemeDataList _dataList;
};
