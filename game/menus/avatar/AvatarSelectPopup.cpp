/*
 * Lets the user pick an avatar from a carousel and reports the answer through the events of the
 * record the popup was shown with. OnAwake wires the buttons, and OnSetData keeps the record,
 * fills the carousel and marks the user's current avatar. OK and Cancel hide the popup and then
 * raise their event, while the close button only hides it.
 */
#include "game/menus/avatar/AvatarSelectPopup.h"

#include "game/data/DataManagers.h"
#include "game/managers/SoundManager.h"
#include "game/ui/PopupManager.h"

void AvatarSelectPopup::OnAwake() {
    // The keyboard's Enter takes the marked avatar, Escape refuses.
    AcceptButton = BtnOk;
    // If there is no cancel button, Escape acts as the close button, which raises no event.
    CancelButton = BtnCancel ? BtnCancel : BtnClose;
    if (engine::Button* button = BtnOk.Get())
        button->OnClick.Subscribe(this, &AvatarSelectPopup::OnBtnOkClick);
    if (engine::Button* button = BtnCancel.Get())
        button->OnClick.Subscribe(this, &AvatarSelectPopup::OnBtnCancelClick);
    if (engine::Button* button = BtnClose.Get())
        button->OnClick.Subscribe(this, &AvatarSelectPopup::OnBtnCloseClick);
}

void AvatarSelectPopup::OnDestroy() {
    // Each subscription from OnAwake is undone with the same object and method, so that no button
    // can call a popup that is gone.
    if (engine::Button* button = BtnOk.Get())
        button->OnClick.Unsubscribe(this, &AvatarSelectPopup::OnBtnOkClick);
    if (engine::Button* button = BtnCancel.Get())
        button->OnClick.Unsubscribe(this, &AvatarSelectPopup::OnBtnCancelClick);
    if (engine::Button* button = BtnClose.Get())
        button->OnClick.Unsubscribe(this, &AvatarSelectPopup::OnBtnCloseClick);
}

void AvatarSelectPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    // A record of another type casts to null; the buttons then still close the popup but report
    // nothing.
    _popupData = std::dynamic_pointer_cast<AvatarSelectPopupData>(data);
    if (engine::Label* label = TxtBtnOk.Get()) label->SetText("OK");
    if (engine::Label* label = TxtBtnCancel.Get()) label->SetText("CANCEL");
    AvatarSelectPopupCarousel* carousel = AvatarCarousel.Get();
    if (!carousel) return;
    const auto& avatars = DataManagers::Instance().AvatarDataManager;
    const AvatarDataList list =
        avatars ? avatars->GetAvatarDataList(static_cast<int>(AvatarType::Allied)) : AvatarDataList();
    if (list.empty()) {
        carousel->Clear();
        return;
    }
    // The carousel is filled and initialised before GetItem, which needs the items to exist to
    // find the user's avatar.
    carousel->SetData(list);
    carousel->Init();
    const auto& user = avatars->UserDataCollection ? avatars->UserDataCollection->UserAvatarData : nullptr;
    if (AvatarSelectPopupCarouselItem* current = carousel->GetItem(user ? user->AvatarData : nullptr))
        carousel->OnSelectItem(current);
}

void AvatarSelectPopup::Close() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    if (PopupManager* popups = PopupManager::Instance()) popups->Hide(this);
}

void AvatarSelectPopup::OnBtnOkClick() {
    // Hiding comes first: a listener may show this popup again, and a later Close would hide it at
    // once.
    Close();
    const AvatarSelectPopupCarousel* carousel = AvatarCarousel.Get();
    const AvatarSelectPopupCarouselItem* selected = carousel ? carousel->SelectedItem() : nullptr;
    // Held here: the answer may show the popup again with another record.
    if (const std::shared_ptr<AvatarSelectPopupData> record = _popupData)
        record->OnConfirmOk.Raise(record, selected ? selected->AvatarData() : nullptr);
}

void AvatarSelectPopup::OnBtnCancelClick() {
    Close();
    // The avatar argument is null even if one is marked, because cancelling chooses nothing.
    if (const std::shared_ptr<AvatarSelectPopupData> record = _popupData)
        record->OnConfirmCancel.Raise(record, nullptr);
}

void AvatarSelectPopup::OnBtnCloseClick() {
    Close();
}
