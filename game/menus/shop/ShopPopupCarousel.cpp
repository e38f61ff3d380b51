/*
 * Turns a list of themes into tiles and decides what a tap on one does. The list arrives through
 * OnSetData, is sorted into _dataList, and goes by address to CreateItemList when the carousel
 * initialises. AddItem connects each tile to OnSelectItem, which either moves the selection or,
 * for a tile locked behind rating, opens a question whose OK ends in OnConfirmRateUsOK.
 */
#include "game/menus/shop/ShopPopupCarousel.h"

#include <algorithm>

#include "game/menus/shop/ShopPopup.h"
#include "game/play/Game.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/SpritePaths.h"

using korbit::data::managers::currency::CurrencyType;
using korbit::data::managers::currency::SocialType;

void ShopPopupCarousel::OnSetData(const std::any& data) {
    const auto* list = std::any_cast<ThemeDataList>(&data);
    if (!list) return;
    _dataList = *list;
    // The vector is a copy, so the caller's order is untouched; its entries are dereferenced
    // unchecked and must not be null.
    std::stable_sort(_dataList.begin(), _dataList.end(),
                     [](const auto& a, const auto& b) { return a->Order < b->Order; });
}

void ShopPopupCarousel::AddItem(const std::shared_ptr<ThemeData>& data) {
    ShopPopupCarouselItem* item = MakeItem();
    if (!item) return;
    item->ItemSelectEvent.Subscribe(this, &ShopPopupCarousel::OnSelectItem);
    item->SetData(data);
    _itemList->emplace_back(item);
}

void ShopPopupCarousel::RemoveItem(ShopPopupCarouselItem* item) {
    // Undoes only the subscription made in AddItem; this override does not take the tile out of
    // _itemList.
    item->ItemSelectEvent.Unsubscribe(this, &ShopPopupCarousel::OnSelectItem);
}

ShopPopupCarouselItem* ShopPopupCarousel::GetItem(const std::shared_ptr<ThemeData>& data) const {
    if (!data || !ItemList()) return nullptr;
    for (const engine::Ref<ShopPopupCarouselItem>& item : *ItemList()) {
        ShopPopupCarouselItem* live = item.Get();
        if (live && live->ThemeData() && live->ThemeData()->Id == data->Id) return live;
    }
    return nullptr;
}

void ShopPopupCarousel::OnSelectItem(korbit::ui::controls::carousel::NCarouselItem* item) {
    auto* tile = dynamic_cast<ShopPopupCarouselItem*>(item);
    if (!tile) return;
    if (tile->Locked()) {
        const auto& price = tile->ThemeData() ? tile->ThemeData()->Price : nullptr;
        const bool rate = price && price->Type == static_cast<int32_t>(CurrencyType::Social) &&
                          price->SubType == static_cast<int32_t>(SocialType::Rate);
        // A tile locked by another kind of price, or by none, ignores the tap and the selection
        // stays where it was.
        if (!rate) return;
        auto question = std::make_shared<ConfirmPopupData>(korbit::assets::SpritePaths::ICON_QUESTION_BROWN,
                                                           "Select Theme?", std::any(), "Rate Us", "No", this,
                                                           &ShopPopupCarousel::OnConfirmRateUsOK, nullptr);
        if (PopupManager* popups = PopupManager::Instance())
            popups->Show(ToString(PopupName::ConfirmPopup), question);
        return;
    }
    SetSelectedItem(tile);
    // The sweep also clears the tapped tile, so its own frame must be switched on afterwards.
    for (const engine::Ref<ShopPopupCarouselItem>& each : *_itemList) {
        if (ShopPopupCarouselItem* live = each.Get()) live->SetSelected(false);
    }
    tile->SetSelected(true);
}

void ShopPopupCarousel::OnConfirmRateUsOK(const std::shared_ptr<ConfirmPopupData>& popupData) {
    (void)popupData;
    if (Game* game = Game::Instance()) game->RateUs();
    // A tile works out its lock only in SetData, so the carousel is set up again, and after RateUs
    // rather than before it.
    if (::ShopPopup* shop = ShopPopup.Get()) shop->SetCarousel();
}
