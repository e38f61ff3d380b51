// The parts of the game scene, built by GameScene.cpp (the table in world units) and
// GameSceneUi.cpp (boards, counters and popups on the canvas).
//
// The camera shows a 720x1280 portrait screen at 100 pixels per world unit (orthographic size
// 6.4): 7.2 units wide, 12.8 high, the origin at the centre. From the top: the computer player's
// hand, the deck on the left edge at DECK_Y, the centre pile with the boards to its right, the
// user's hand, and room for the banner advert at the bottom. The canvas uses the same grid, 100
// canvas units to the world unit.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/table/popups/GameLostPopup.h"
#include "game/table/popups/GameWonPopup.h"
#include "game/table/popups/HiddenCardsPopup.h"
#include "game/table/views/BoardScoreView.h"
#include "game/table/views/BoardView.h"
#include "game/table/views/DeckView.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ViewManager.h"

namespace scenes {

inline constexpr float CENTER_Y = 0;
inline constexpr float USER_HAND_Y = -4.0f;
inline constexpr float OPPONENT_HAND_Y = 4.5f;
inline constexpr engine::Vector2 CARD_SIZE{1.8f, 2.52f};

struct GameUi {
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<::ViewManager> ViewManager;
    engine::Ref<::PopupManager> PopupManager;
    engine::Ref<BoardView> UserBoard;
    engine::Ref<BoardView> OpponentBoard;
    engine::Ref<::DeckView> DeckView;
    engine::Ref<::BoardScoreView> BoardScoreView;
    // The pisti banner, over the boards and beneath the popups; hidden until a pisti.
    engine::Ref<engine::Node> PistiBanner;
};

GameUi BuildGameUi();

}  // namespace scenes
