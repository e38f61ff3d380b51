/*
 * Writes one player's values into the column's widgets; each setter does nothing when its widget
 * reference is empty.
 */
#include "game/table/popups/GameEndPopupPlayerView.h"

#include "korbit/assets/NAsset.h"

void GameEndPopupPlayerView::SetName(const std::string& name) {
    if (engine::Label* label = TxtName.Get()) label->SetText(name);
}

void GameEndPopupPlayerView::SetScore(int value) {
    if (engine::Label* label = TxtTotalScore.Get()) label->SetText(std::to_string(value));
}

void GameEndPopupPlayerView::SetPistiCount(int value) {
    if (engine::Label* label = TxtPisti.Get()) label->SetText(std::to_string(value));
}

// The name is appended to AVATAR_PATH to form the sprite's path, and the sprite is looked up only
// if there is an image to show it.
void GameEndPopupPlayerView::SetAvatar(const std::string& avatarSpriteName) {
    if (engine::Image* image = ImgAvatar.Get()) {
        image->SetSprite(korbit::assets::NAsset::GetSpriteFromPath(AVATAR_PATH + avatarSpriteName));
    }
}
