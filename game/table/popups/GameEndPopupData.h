// The record of the won and lost popups: winner, loser, and the answers to "Play Again", "Home"
// and the end of the slide-in (each bound to its owner: the popup may outlive the table that asked).
#pragma once

#include <memory>

#include "engine/events/Callback.h"
#include "game/data/player/PlayerData.h"
#include "korbit/ui/core/NUIData.h"

struct GameEndPopupData;
using GameEndPopupResultEvent = engine::Callback<const std::shared_ptr<GameEndPopupData>&>;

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
