// The record of the won and lost popups: winner, loser, and the answers to "Play Again", "Home"
// and the end of the slide-in.
#pragma once

#include <functional>
#include <memory>

#include "game/data/player/PlayerData.h"
#include "korbit/ui/core/NUIData.h"

struct GameEndPopupData;
using GameEndPopupResultEvent = std::function<void(const std::shared_ptr<GameEndPopupData>& popupData)>;

struct GameEndPopupData : korbit::ui::core::NUIData {
    std::shared_ptr<PlayerData> PlayerDataWon;
    std::shared_ptr<PlayerData> PlayerDataLost;
    GameEndPopupResultEvent OnRestartGame;
    GameEndPopupResultEvent OnGotoHome;
    GameEndPopupResultEvent OnShowComplete;

    GameEndPopupData() = default;
    GameEndPopupData(std::shared_ptr<PlayerData> playerDataWon, std::shared_ptr<PlayerData> playerDataLost,
                     GameEndPopupResultEvent onRestartGame, GameEndPopupResultEvent onGotoHome,
                     GameEndPopupResultEvent onShowComplete)
        : PlayerDataWon(std::move(playerDataWon)),
          PlayerDataLost(std::move(playerDataLost)),
          OnRestartGame(std::move(onRestartGame)),
          OnGotoHome(std::move(onGotoHome)),
          OnShowComplete(std::move(onShowComplete)) {}
};
