/*
 * Shows one avatar's portrait and turns a press of its button into a click sound and a selection
 * report. The press leaves the mark alone; it changes only through SetSelected.
 */
#include "game/menus/avatar/AvatarSelectPopupCarouselItem.h"

#include <string>

#include "engine/scene/Node.h"
#include "game/managers/SoundManager.h"
#include "korbit/assets/NAsset.h"

void AvatarSelectPopupCarouselItem::OnAwake() {
    if (engine::Button* button = BtnAvatar.Get())
        button->OnClick.Subscribe(this, &AvatarSelectPopupCarouselItem::OnBtnAvatarClick);
}

void AvatarSelectPopupCarouselItem::OnDestroy() {
    if (engine::Button* button = BtnAvatar.Get())
        button->OnClick.Unsubscribe(this, &AvatarSelectPopupCarouselItem::OnBtnAvatarClick);
}

void AvatarSelectPopupCarouselItem::SetData(const std::shared_ptr<::AvatarData>& avatarData) {
    _avatarData = avatarData;
    // With a null record the portrait keeps its earlier sprite, although the stored avatar is
    // already null.
    if (engine::Image* image = ImgAvatar.Get(); image && avatarData) {
        // The name is appended directly to the folder: "fox" gives "sprites\avatars\fox".
        image->SetSprite(korbit::assets::NAsset::GetSpriteFromPath(std::string(AVATAR_PATH) +
                                                                   avatarData->SpriteName.value_or("")));
    }
}

void AvatarSelectPopupCarouselItem::SetSelected(bool value) {
    if (engine::Image* mark = ImgSelected.Get()) mark->GetNode()->SetActive(value);
}

void AvatarSelectPopupCarouselItem::OnBtnAvatarClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(SoundName::ButtonClick, 0);
    OnItemSelect(this);
}
