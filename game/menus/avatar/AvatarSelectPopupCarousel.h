// The avatars to choose from, one item per avatar in list order; a tap selects an item and
// moves the mark to it.
#pragma once

#include <any>
#include <memory>

#include "game/data/avatar/AvatarDataManager.h"
#include "game/menus/avatar/AvatarSelectPopupCarouselItem.h"
#include "korbit/ui/controls/carousel/NCarousel.h"

class AvatarSelectPopupCarousel
    : public korbit::ui::controls::carousel::NCarousel<AvatarData, AvatarSelectPopupCarouselItem> {
public:
    const AvatarDataList& DataList() const { return _dataList; }

    void AddItem(const std::shared_ptr<AvatarData>& data) override;
    void RemoveItem(AvatarSelectPopupCarouselItem* item) override;
    // The first item whose avatar has data's Id, or null.
    AvatarSelectPopupCarouselItem* GetItem(const std::shared_ptr<AvatarData>& data) const;
    void OnSelectItem(korbit::ui::controls::carousel::NCarouselItem* item);

protected:
    // data: an AvatarDataList; anything else keeps the current list.
    void OnSetData(const std::any& data) override;
    void OnInit() override { CreateItemList(&_dataList); }

private:
    AvatarDataList _dataList;
};
