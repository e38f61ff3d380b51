// The settings popup as both screens build it: the frame with the settings badge in its seat, the
// sound and match-length switches, home and restart, and OK and cancel.
#pragma once

#include "engine/scene/Node.h"
#include "game/menus/settings/SettingsPopup.h"

namespace scenes {

SettingsPopup* BuildSettingsPopup(engine::Node* parent);

}  // namespace scenes
