// The popup of a lost match: the computer player in the winner's column.
#pragma once

#include "game/table/popups/GameEndPopup.h"

class GameLostPopup : public GameEndPopup {
public:
    GameLostPopup() : GameEndPopup("Game Lost!", SoundName::GameLost) {}
};
