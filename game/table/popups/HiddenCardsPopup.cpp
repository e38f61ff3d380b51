/*
 * Shows the record's card faces and header, and on OK hides itself and raises the record's close
 * event. Faces are looked up by name in the theme manager, so its Init must have run before the
 * data arrives.
 */
#include "game/table/popups/HiddenCardsPopup.h"

#include "game/managers/SoundManager.h"
#include "game/table/ThemeManager.h"
#include "game/ui/PopupManager.h"

void HiddenCardsPopup::OnAwake() {
    AcceptButton = BtnOk;
    if (engine::Button* button = BtnOk.Get())
        button->OnClick.Subscribe(this, &HiddenCardsPopup::OnBtnOkClick);
}

void HiddenCardsPopup::OnDestroy() {
    if (engine::Button* button = BtnOk.Get())
        button->OnClick.Unsubscribe(this, &HiddenCardsPopup::OnBtnOkClick);
}

void HiddenCardsPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    auto record = std::dynamic_pointer_cast<HiddenCardsPopupData>(data);
    if (!record) return;
    _popupData = record;
    if (engine::Label* header = TxtHeader.Get()) header->SetText(record->Header);
    const ThemeManager* themes = ThemeManager::Instance();
    // Stops at the shorter list: three names and four images set the first three images, and names
    // beyond the last image are not shown.
    for (size_t i = 0; i < record->CardNames.size() && i < ImgCardList.size(); ++i) {
        engine::Image* image = ImgCardList[i].Get();
        if (image && themes) image->SetSprite(themes->GetCardSprite(record->CardNames[i]));
    }
}

void HiddenCardsPopup::OnBtnOkClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    // Hiding comes before the event, so the popup has already been told to close when the handler
    // continues the game.
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
    // Held here: the callback may replace the record.
    const std::shared_ptr<HiddenCardsPopupData> record = _popupData;
    if (record) record->OnClosePopup.Raise(record);
}
