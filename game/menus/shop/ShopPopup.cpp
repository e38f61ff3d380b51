/*
 * Fills the theme shop from the data managers and writes the choice back to them. Each showing
 * sets the pisti total and rebuilds the carousel with the user's theme selected. Tapping tiles
 * stores nothing here: the selection is read from the carousel when OK is pressed, then applied
 * and saved.
 */
#include "game/menus/shop/ShopPopup.h"

#include "engine/log/Log.h"
#include "game/data/DataManagers.h"
#include "game/managers/SoundManager.h"
#include "game/ui/PopupManager.h"

void ShopPopup::OnAwake() {
    // The keyboard's Enter takes the selected theme, Escape leaves the shop as it was.
    AcceptButton = BtnOk;
    CancelButton = BtnCancel ? BtnCancel : BtnClose;
    if (engine::Button* button = BtnOk.Get()) button->OnClick.Subscribe(this, &ShopPopup::OnBtnOkClick);
    if (engine::Button* button = BtnCancel.Get())
        button->OnClick.Subscribe(this, &ShopPopup::OnBtnCancelClick);
    if (engine::Button* button = BtnClose.Get()) button->OnClick.Subscribe(this, &ShopPopup::OnBtnCloseClick);
}

void ShopPopup::OnDestroy() {
    if (engine::Button* button = BtnOk.Get()) button->OnClick.Unsubscribe(this, &ShopPopup::OnBtnOkClick);
    if (engine::Button* button = BtnCancel.Get())
        button->OnClick.Unsubscribe(this, &ShopPopup::OnBtnCancelClick);
    if (engine::Button* button = BtnClose.Get())
        button->OnClick.Unsubscribe(this, &ShopPopup::OnBtnCloseClick);
}

void ShopPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    (void)data;
    if (ScoreBoardViewItemControl* score = ScoreItemPisti.Get()) {
        const auto& scores = DataManagers::Instance().ScoreDataManager;
        // Without a score manager the total shows as 0.
        score->SetValue(scores ? scores->GetPisti() : 0);
    }
    SetCarousel();
    if (engine::Label* label = TxtBtnOk.Get()) label->SetText("OK");
    if (engine::Label* label = TxtBtnCancel.Get()) label->SetText("CANCEL");
}

void ShopPopup::SetCarousel() {
    ShopPopupCarousel* carousel = ShopCarousel.Get();
    if (!carousel) return;
    const auto& themes = DataManagers::Instance().ThemeDataManager;
    // The manager, its collection and the list are tested in that order, as each is reached
    // through the one before. If one is missing or the list is empty, the tiles of an earlier
    // showing are cleared.
    if (!themes || !themes->DataCollection || themes->DataCollection->DataList.empty()) {
        carousel->Clear();
        return;
    }
    // The carousel is handed a copy of the catalogue list, not the manager's own.
    carousel->SetData(ThemeDataList(themes->DataCollection->DataList));
    // The tiles have to be built before GetItem can look for the user's theme among them.
    carousel->Init();
    const auto& user = themes->UserDataCollection ? themes->UserDataCollection->UserThemeData : nullptr;
    // When no tile matches the user's theme, or there is no user record, this method selects none.
    if (ShopPopupCarouselItem* active = carousel->GetItem(user ? user->ThemeData : nullptr))
        carousel->OnSelectItem(active);
}

void ShopPopup::Close() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
}

void ShopPopup::OnBtnOkClick() {
    // OK plays the click itself and hides at the end instead of calling Close, so the theme is
    // applied and saved before the popup starts to leave.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    ShopPopupCarousel* carousel = ShopCarousel.Get();
    ShopPopupCarouselItem* selected = carousel ? carousel->SelectedItem() : nullptr;
    auto& themes = DataManagers::Instance().ThemeDataManager;
    // Nothing selected (an empty catalogue): the user's theme stays as it is.
    if (themes && selected && selected->ThemeData()) {
        // The theme is selected before the save. A failed save is only logged: the selection is
        // not taken back here and the popup still closes.
        themes->SelectTheme(selected->ThemeData());
        if (const engine::WriteResult saved = themes->Save(); !saved) {
            engine::Log::Warning("[ShopPopup] The theme could not be saved: {}", saved.Error);
        }
    }
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
}

// Cancel and the cross do the same: neither reads the carousel's selection, so a tile tapped
// before is simply dropped.
void ShopPopup::OnBtnCancelClick() {
    Close();
}

void ShopPopup::OnBtnCloseClick() {
    Close();
}
