// The game scene's desktop play: the keyboard's choice of a card and the hover lift of the
// user's hand.
#pragma once

class GameManager;

namespace scenes {

void BuildUserHandControl(GameManager* game);

}  // namespace scenes
