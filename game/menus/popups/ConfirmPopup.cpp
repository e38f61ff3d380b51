/*
 * Fills a question from its record and turns button presses into that record's answers. OnAwake
 * wires the buttons, OnSetData stores the record and fills the controls, and a press then closes
 * the popup before raising the matching event from the stored record.
 */
#include "game/menus/popups/ConfirmPopup.h"

#include "game/managers/SoundManager.h"
#include "game/ui/PopupManager.h"
#include "korbit/assets/NAsset.h"

void ConfirmPopup::OnAwake() {
    // The keyboard's Enter answers yes, Escape no (the cross where there is no refuse button).
    AcceptButton = BtnOk;
    // With no refuse button Escape takes the cross, which closes without raising OnConfirmCancel.
    CancelButton = BtnCancel ? BtnCancel : BtnClose;
    if (engine::Button* button = BtnOk.Get()) button->OnClick.Subscribe(this, &ConfirmPopup::OnBtnOkClick);
    if (engine::Button* button = BtnCancel.Get())
        button->OnClick.Subscribe(this, &ConfirmPopup::OnBtnCancelClick);
    if (engine::Button* button = BtnClose.Get())
        button->OnClick.Subscribe(this, &ConfirmPopup::OnBtnCloseClick);
}

// Mirrors OnAwake: each subscription made there needs its counterpart here.
void ConfirmPopup::OnDestroy() {
    if (engine::Button* button = BtnOk.Get()) button->OnClick.Unsubscribe(this, &ConfirmPopup::OnBtnOkClick);
    if (engine::Button* button = BtnCancel.Get())
        button->OnClick.Unsubscribe(this, &ConfirmPopup::OnBtnCancelClick);
    if (engine::Button* button = BtnClose.Get())
        button->OnClick.Unsubscribe(this, &ConfirmPopup::OnBtnCloseClick);
}

void ConfirmPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    auto record = std::dynamic_pointer_cast<ConfirmPopupData>(data);
    // A null record or one of another type changes nothing, so the earlier question and its
    // answers stay in force.
    if (!record) return;
    _popupData = record;
    if (engine::Image* image = ImgHeader.Get()) {
        // An empty path clears the sprite, otherwise the picture of the previous question would
        // remain.
        image->SetSprite(record->ImgHeaderPath.empty()
                             ? nullptr
                             : korbit::assets::NAsset::GetSpriteFromPath(record->ImgHeaderPath));
    }
    if (engine::Label* label = TxtMessage.Get()) label->SetText(record->Message);
    if (engine::Label* label = TxtOk.Get()) label->SetText(record->BtnOkText);
    if (engine::Label* label = TxtCancel.Get()) label->SetText(record->BtnCancelText);
}

void ConfirmPopup::Close() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
}

void ConfirmPopup::OnBtnOkClick() {
    // Hiding comes first, so that a popup shown by the answer is not hidden again by this press.
    Close();
    // Held here: the answer may show the popup again with another record.
    if (const std::shared_ptr<ConfirmPopupData> record = _popupData) record->OnConfirmOk.Raise(record);
}

void ConfirmPopup::OnBtnCancelClick() {
    Close();
    // The local pointer keeps the record alive while its own event runs, even if a subscriber
    // causes _popupData to be replaced.
    if (const std::shared_ptr<ConfirmPopupData> record = _popupData) record->OnConfirmCancel.Raise(record);
}

void ConfirmPopup::OnBtnCloseClick() {
    Close();
}
