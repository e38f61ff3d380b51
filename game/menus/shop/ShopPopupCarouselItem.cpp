/*
 * Draws one theme tile and remembers whether it is locked. SetData hides the lock parts, asks the
 * currency manager whether the price is met, then shows either the available or active text or the
 * matching lock. The answer stays in _locked, which SetSelected obeys and the carousel reads on a
 * tap, so SetData must run before either is meaningful. Parts the scene leaves unset are skipped.
 */
#include "game/menus/shop/ShopPopupCarouselItem.h"

#include <string>

#include "game/data/DataManagers.h"
#include "game/managers/SoundManager.h"
#include "korbit/assets/NAsset.h"

using korbit::data::managers::currency::CurrencyType;
using korbit::data::managers::currency::SocialType;

namespace {

// Switches the node a component sits on; a Ref to a node takes the plain overload below, which
// wins over the template.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* live = part.Get()) live->GetNode()->SetActive(shown);
}

void Show(const engine::Ref<engine::Node>& part, bool shown) {
    if (engine::Node* live = part.Get()) live->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const char* text) {
    if (engine::Label* live = label.Get()) live->SetText(text);
}

// Themes are compared by Id, not by pointer; without a theme manager, user collection or user
// theme, no tile counts as active.
bool IsUserTheme(const ThemeData& theme) {
    const auto& themes = DataManagers::Instance().ThemeDataManager;
    const auto& user =
        themes && themes->UserDataCollection ? themes->UserDataCollection->UserThemeData : nullptr;
    return user && user->Id == theme.Id;
}

}  // namespace

void ShopPopupCarouselItem::OnAwake() {
    if (engine::Button* button = BtnBg.Get())
        button->OnClick.Subscribe(this, &ShopPopupCarouselItem::OnBtnBgClick);
}

void ShopPopupCarouselItem::OnDestroy() {
    if (engine::Button* button = BtnBg.Get())
        button->OnClick.Unsubscribe(this, &ShopPopupCarouselItem::OnBtnBgClick);
}

void ShopPopupCarouselItem::SetData(const std::shared_ptr<::ThemeData>& themeData) {
    _themeData = themeData;
    // A null theme is stored, but the pictures and _locked keep what the previous theme gave them.
    if (!themeData) return;
    if (engine::Image* image = ImgItem.Get()) {
        image->SetSprite(korbit::assets::NAsset::GetSpriteFromPath(std::string(ICON_PATH) +
                                                                   themeData->IconSpriteName.value_or("")));
    }
    SetText(TxtAvailable, "Available");
    SetText(TxtSelected, "Active");
    SetText(TxtRate, "Rate Us");
    // Parts shown by an earlier fill are hidden first, because the unlocked path below returns
    // without touching them.
    Show(LockIcons, false);
    Show(ImgLockNormal, false);
    Show(ImgLockStar, false);
    Show(ScoreItemPisti, false);
    Show(TxtRate, false);
    Show(ProgressBar, false);

    const DataManagers& data = DataManagers::Instance();
    const auto& price = themeData->Price;
    // Without a currency manager the theme counts as unlocked.
    const bool allowed = !data.CurrencyDataManager || data.CurrencyDataManager->AllowBuy(price, false).Result;
    _locked = !allowed;
    if (allowed) {
        const bool active = IsUserTheme(*themeData);
        Show(TxtAvailable, !active);
        Show(TxtSelected, active);
        return;
    }

    Show(LockIcons, true);
    if (price && price->Type == static_cast<int32_t>(CurrencyType::Score)) {
        Show(ImgLockNormal, true);
        Show(ScoreItemPisti, true);
        Show(ProgressBar, true);
        if (price->SubType == static_cast<int32_t>(ScoreType::Pisti)) {
            if (ScoreBoardViewItemControl* score = ScoreItemPisti.Get()) score->SetValue(price->Value);
            if (korbit::ui::controls::progressBar::NProgressBar* bar = ProgressBar.Get()) {
                // The range is set before the value: with a price of 500 and a total of 120 the
                // bar runs from 0 to 500 and is given 120. Without a score manager it is given 0.
                bar->Init(0, price->Value);
                bar->SetValue(data.ScoreDataManager ? data.ScoreDataManager->GetPisti() : 0);
            }
        }
    } else if (price && price->Type == static_cast<int32_t>(CurrencyType::Social)) {
        Show(ImgLockStar, true);
        Show(TxtRate, true);
    }
    // Hidden directly, since SetSelected does nothing once _locked is true and an earlier
    // selection would keep its frame.
    Show(ImgSelected, false);
    Show(TxtAvailable, false);
    Show(TxtSelected, false);
}

void ShopPopupCarouselItem::SetSelected(bool value) {
    if (_locked) return;
    Show(ImgSelected, value);
}

void ShopPopupCarouselItem::OnBtnBgClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    // Locked tiles report their presses too; the carousel decides what the press means.
    OnItemSelect(this);
}
