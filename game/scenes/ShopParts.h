// Builders of the theme shop (start menu) and of the avatar selection (game screen): each popup
// with its carousel of tiles in a scrolling well, ready to be registered with a popup layer.
#pragma once

#include "engine/scene/Node.h"
#include "game/menus/avatar/AvatarSelectPopup.h"
#include "game/menus/shop/ShopPopup.h"

namespace scenes {

ShopPopup* BuildShopPopup(engine::Node* popups);
AvatarSelectPopup* BuildAvatarSelectPopup(engine::Node* popups);

}  // namespace scenes
