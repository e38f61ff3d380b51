#include "game/scenes/DesktopParts.h"

#include "engine/scene/Node.h"
#include "game/play/GameManager.h"
#include "game/play/UserHandControl.h"
#include "korbit/assets/NAsset.h"

namespace scenes {

void BuildUserHandControl(GameManager* game) {
    UserHandControl* control = engine::Node::Create("UserHandControl")->AddComponent<UserHandControl>();
    control->GameManager = game;
    control->HighlightSprite = korbit::assets::NAsset::GetSpriteFromPath("sprites/table/card_highlight");
}

}  // namespace scenes
