// A list of items made from a list of data records: one copy of ItemTemplate per record, placed
// under ItemContainer. A derived carousel names its record and item types and supplies AddItem
// (copy the template with MakeItem, listen to the item's ItemSelectEvent, give it its record,
// append it to _itemList) and RemoveItem (stop listening); its select handler sets the selected
// item (SetSelectedItem) and shows the items' selected look. The owner fills it with SetData
// then Init (whose OnInit calls CreateItemList), or calls Clear when there is nothing to show.
//
// Clear empties the item list as it destroys the items' nodes, so a second Clear (or anything
// else) never reaches an item that is gone. ItemList is null until the first CreateItemList.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/templates/Template.h"
#include "korbit/ui/controls/NControl.h"
#include "korbit/ui/controls/carousel/NCarouselItem.h"
#include "korbit/ui/controls/carousel/NCarouselItemContainer.h"

namespace korbit::ui::controls::carousel {

template <class TData, class TItem = NCarouselItem>
class NCarousel : public NControl {
    static_assert(std::is_base_of_v<NCarouselItem, TItem>, "carousel items derive from NCarouselItem");

public:
    using DataList = std::vector<std::shared_ptr<TData>>;
    using ItemRefs = std::vector<engine::Ref<TItem>>;

    engine::Template<TItem> ItemTemplate;
    engine::Ref<NCarouselItemContainer> ItemContainer;

    // The items in the order of the data list; null before the first CreateItemList.
    const ItemRefs* ItemList() const { return _itemList ? &*_itemList : nullptr; }
    TItem* SelectedItem() const { return _selectedItem.Get(); }

    // Clears the carousel and makes one item per record, in order. An absent list changes nothing.
    void CreateItemList(const DataList* dataList) {
        if (!dataList) return;
        Clear();
        _itemList.emplace();
        _itemList->reserve(dataList->size());
        for (const std::shared_ptr<TData>& record : *dataList) AddItem(record);
    }

    void Clear() {
        if (!_itemList) return;
        _selectedItem = nullptr;
        for (const engine::Ref<TItem>& item : *_itemList) {
            if (TItem* live = item.Get()) RemoveItem(live);
        }
        _itemList->clear();
        if (ItemContainer) ItemContainer->Clear();
    }

    virtual void AddItem(const std::shared_ptr<TData>& record) = 0;
    virtual void RemoveItem(TItem* item) = 0;

protected:
    // A new copy of the template under the container, placed by its local values.
    TItem* MakeItem() const {
        return ItemContainer ? ItemTemplate.Instantiate(ItemContainer->GetNode()) : nullptr;
    }
    void SetSelectedItem(TItem* item) { _selectedItem = item; }

    std::optional<ItemRefs> _itemList;

private:
    engine::Ref<TItem> _selectedItem;
};

}  // namespace korbit::ui::controls::carousel
