#include "game/table/views/BoardViewInfoAvatarView.h"

#include "korbit/assets/NAsset.h"

void BoardViewInfoAvatarView::SetAvatar(const std::string& avatarSpriteName) {
    if (engine::Image* image = ImgAvatar.Get()) {
        image->SetSprite(korbit::assets::NAsset::GetSpriteFromPath(AVATAR_PATH + avatarSpriteName));
    }
}

void BoardViewInfoAvatarView::SetName(const std::string& name) {
    if (engine::Label* label = TxtName.Get()) label->SetText(name);
}
