/*
 * Keeps a shared player record and passes its sprite name to the avatar view; any null link in
 * that chain leaves the picture unchanged.
 */
#include "game/table/views/BoardView.h"

void BoardView::SetPlayerData(std::shared_ptr<::PlayerData> playerData) {
    _playerData = std::move(playerData);
    BoardViewInfoAvatarView* avatar = AvatarView.Get();
    if (avatar && _playerData && _playerData->AvatarData && _playerData->AvatarData->SpriteName) {
        avatar->SetAvatar(*_playerData->AvatarData->SpriteName);
    }
}
