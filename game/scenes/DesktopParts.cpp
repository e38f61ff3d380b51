/*
 * Creates the node that runs the user's hand control and links it to the game.
 */
#include "game/scenes/DesktopParts.h"

#include "engine/scene/Node.h"
#include "game/play/GameManager.h"
#include "game/play/UserHandControl.h"
#include "game/scenes/SceneParts.h"

namespace scenes {

void BuildUserHandControl(GameManager* game) {
    UserHandControl* control = engine::Node::Create("UserHandControl")->AddComponent<UserHandControl>();
    // Without this reference the control sees an empty hand.
    control->GameManager = game;
    control->HighlightSprite = PictureSprite("sprites/table/card_highlight");
}

}  // namespace scenes
