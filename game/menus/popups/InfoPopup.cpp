/*
 * Shows a message and reports its acknowledgement. OnSetData keeps the record, and the OK press
 * closes the popup before raising OnInfoOk from it.
 */
#include "game/menus/popups/InfoPopup.h"

#include "game/managers/SoundManager.h"
#include "game/ui/PopupManager.h"

void InfoPopup::OnAwake() {
    AcceptButton = BtnOk;
    // Escape acts as the cross, so dismissing the message this way does not raise OnInfoOk.
    CancelButton = BtnClose;
    if (engine::Button* button = BtnOk.Get()) button->OnClick.Subscribe(this, &InfoPopup::OnBtnOkClick);
    if (engine::Button* button = BtnClose.Get()) button->OnClick.Subscribe(this, &InfoPopup::OnBtnCloseClick);
}

void InfoPopup::OnDestroy() {
    if (engine::Button* button = BtnOk.Get()) button->OnClick.Unsubscribe(this, &InfoPopup::OnBtnOkClick);
    if (engine::Button* button = BtnClose.Get())
        button->OnClick.Unsubscribe(this, &InfoPopup::OnBtnCloseClick);
}

void InfoPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    auto record = std::dynamic_pointer_cast<InfoPopupData>(data);
    // Data of another type leaves the previous message and record in place.
    if (!record) return;
    _popupData = record;
    if (engine::Label* label = TxtMessage.Get()) label->SetText(record->Message);
    // The label is fixed; the record carries no button text.
    if (engine::Label* label = TxtBtnOk.Get()) label->SetText(BTN_OK_TEXT);
}

void InfoPopup::Close() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
}

void InfoPopup::OnBtnOkClick() {
    Close();
    // The local copy holds the record while its event runs, should a subscriber show this popup
    // with another one.
    if (const std::shared_ptr<InfoPopupData> record = _popupData) record->OnInfoOk.Raise(record);
}

void InfoPopup::OnBtnCloseClick() {
    Close();
}
