// One player's panel on the game screen: turn indicator, avatar and name, running totals.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/player/PlayerData.h"
#include "game/table/views/BoardViewInfoAvatarView.h"
#include "game/table/views/BoardViewInfoScoreView.h"
#include "game/table/views/BoardViewStateView.h"
#include "korbit/ui/view/NView.h"

class BoardView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Image> ImgBg;
    engine::Ref<BoardViewStateView> StateView;
    engine::Ref<BoardViewInfoAvatarView> AvatarView;
    engine::Ref<BoardViewInfoScoreView> ScoreView;

    const std::shared_ptr<::PlayerData>& PlayerData() const { return _playerData; }
    // Stores the player and shows its avatar.
    void SetPlayerData(std::shared_ptr<::PlayerData> playerData);

private:
    std::shared_ptr<::PlayerData> _playerData;
};
