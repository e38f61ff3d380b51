/*
 * Shows a player's avatar and runs the change of the user's own one. A click opens the selection
 * popup with a record that carries this view and its OK handler; the handler gives the chosen
 * avatar to the data manager and then saves. That path never touches the picture here, which
 * changes only when SetAvatar is called again.
 */
#include "game/table/views/BoardViewInfoAvatarView.h"

#include "engine/log/Log.h"
#include "game/data/DataManagers.h"
#include "game/managers/SoundManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/NAsset.h"

void BoardViewInfoAvatarView::Init() {
    if (engine::Button* button = BtnAvatar.Get()) {
        button->OnClick.Subscribe(this, &BoardViewInfoAvatarView::OnBtnAvatarClick);
    }
}

void BoardViewInfoAvatarView::OnDestroy() {
    if (engine::Button* button = BtnAvatar.Get()) {
        button->OnClick.Unsubscribe(this, &BoardViewInfoAvatarView::OnBtnAvatarClick);
    }
}

void BoardViewInfoAvatarView::SetAvatar(const std::string& avatarSpriteName) {
    engine::Image* image = ImgAvatar.Get();
    if (!image) return;
    // The image's current sprite is compared too, so a picture replaced by other code is set again
    // even under the same name. After a failed load _shownSprite is null, so the next call tries
    // the path again.
    if (_shownSprite && image->GetSprite() == _shownSprite && avatarSpriteName == _shownName) return;
    _shownSprite = korbit::assets::NAsset::GetSpriteFromPath(AVATAR_PATH + avatarSpriteName);
    _shownName = avatarSpriteName;
    image->SetSprite(_shownSprite);
}

void BoardViewInfoAvatarView::SetName(const std::string& name) {
    if (engine::Label* label = TxtName.Get()) label->SetText(name);
}

void BoardViewInfoAvatarView::OnBtnAvatarClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    auto record = std::make_shared<AvatarSelectPopupData>(
        this, &BoardViewInfoAvatarView::OnAvatarSelectConfirmOK, nullptr);
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show(ToString(PopupName::AvatarSelectPopup), record);
}

void BoardViewInfoAvatarView::OnAvatarSelectConfirmOK(const std::shared_ptr<AvatarSelectPopupData>& popupData,
                                                      const std::shared_ptr<AvatarData>& avatarData) {
    (void)popupData;
    // An OK without an avatar (none was selectable) leaves the user's avatar and document as they are.
    if (!avatarData) return;
    AvatarDataManager* avatars = DataManagers::Instance().AvatarDataManager.get();
    if (!avatars) return;
    // The change precedes Save, so that the new avatar is what gets written; a failed save is only
    // logged and the change is not rolled back here.
    avatars->ChangeUserAvatar(avatarData);
    if (const engine::WriteResult saved = avatars->Save(); !saved) {
        engine::Log::Warning("[BoardViewInfoAvatarView] The avatar could not be saved: {}", saved.Error);
    }
}
