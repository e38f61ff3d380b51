// The record of the won and lost popups: winner, loser, and the answers to "Play Again", "Home"
// and the end of the slide-in (each bound to its owner: the popup may outlive the table that asked).
#pragma once

#include <memory>
#include <type_traits>

#include "game/data/player/PlayerData.h"
#include "korbit/ui/core/NUIData.h"

struct GameEndPopupData;
using GameEndPopupResultEvent = korbit::ui::core::NUIResultEvent<GameEndPopupData>;
template <class T>
using GameEndPopupResultHandler = void (std::type_identity_t<T>::*)(const std::shared_ptr<GameEndPopupData>&);

struct GameEndPopupData : korbit::ui::core::NUIData {
    std::shared_ptr<PlayerData> PlayerDataWon;
    std::shared_ptr<PlayerData> PlayerDataLost;
    GameEndPopupResultEvent OnRestartGame;
    GameEndPopupResultEvent OnGotoHome;
    GameEndPopupResultEvent OnShowComplete;

    GameEndPopupData() = default;
    template <class T>
    GameEndPopupData(std::shared_ptr<PlayerData> playerDataWon, std::shared_ptr<PlayerData> playerDataLost,
                     T* owner, GameEndPopupResultHandler<T> onRestartGame,
                     GameEndPopupResultHandler<T> onGotoHome, GameEndPopupResultHandler<T> onShowComplete)
        : PlayerDataWon(std::move(playerDataWon)), PlayerDataLost(std::move(playerDataLost)) {
        korbit::ui::core::BindResult(OnRestartGame, owner, onRestartGame);
        korbit::ui::core::BindResult(OnGotoHome, owner, onGotoHome);
        korbit::ui::core::BindResult(OnShowComplete, owner, onShowComplete);
    }
};
