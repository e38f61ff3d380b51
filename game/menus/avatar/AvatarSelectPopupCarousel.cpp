/*
 * Keeps one item per avatar and holds the mark on the item chosen last. AddItem wires each new
 * item's ItemSelectEvent to OnSelectItem, so a tap comes back here, is recorded as the selection
 * and moves the mark.
 */
#include "game/menus/avatar/AvatarSelectPopupCarousel.h"

void AvatarSelectPopupCarousel::OnSetData(const std::any& data) {
    if (const auto* list = std::any_cast<AvatarDataList>(&data)) _dataList = *list;
}

void AvatarSelectPopupCarousel::AddItem(const std::shared_ptr<AvatarData>& data) {
    AvatarSelectPopupCarouselItem* item = MakeItem();
    if (!item) return;
    item->ItemSelectEvent.Subscribe(this, &AvatarSelectPopupCarousel::OnSelectItem);
    item->SetData(data);
    item->SetSelected(false);
    _itemList->emplace_back(item);
}

// Undoes only the subscription made in AddItem; _itemList is not touched here.
void AvatarSelectPopupCarousel::RemoveItem(AvatarSelectPopupCarouselItem* item) {
    item->ItemSelectEvent.Unsubscribe(this, &AvatarSelectPopupCarousel::OnSelectItem);
}

AvatarSelectPopupCarouselItem* AvatarSelectPopupCarousel::GetItem(
    const std::shared_ptr<AvatarData>& data) const {
    if (!data || !ItemList()) return nullptr;
    for (const engine::Ref<AvatarSelectPopupCarouselItem>& item : *ItemList()) {
        AvatarSelectPopupCarouselItem* live = item.Get();
        // Compared by Id and not by pointer, so a separately loaded record of the same avatar
        // still finds its item.
        if (live && live->AvatarData() && live->AvatarData()->Id == data->Id) return live;
    }
    return nullptr;
}

void AvatarSelectPopupCarousel::OnSelectItem(korbit::ui::controls::carousel::NCarouselItem* item) {
    auto* chosen = dynamic_cast<AvatarSelectPopupCarouselItem*>(item);
    if (!chosen) return;
    SetSelectedItem(chosen);
    // All marks are cleared before the chosen one is set, so tapping the marked item again leaves
    // it marked.
    for (const engine::Ref<AvatarSelectPopupCarouselItem>& each : *_itemList) {
        if (AvatarSelectPopupCarouselItem* live = each.Get()) live->SetSelected(false);
    }
    chosen->SetSelected(true);
}
