// The user-interface pieces both screens share: registrations for the view and popup managers,
// and the popup layer, a node over the whole canvas that holds the shared overlay first, then the
// screen's own popups, then the general dialogs (info, confirm). The popup manager never reorders
// popups, so a question asked over another popup is drawn above it because it comes later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/menus/popups/InfoPopup.h"
#include "game/ui/PopupManager.h"
#include "korbit/ui/core/NUIRegisterData.h"
#include "korbit/ui/popup/NPopupOverlay.h"

namespace scenes {

korbit::ui::core::NUIRegisterData Registration(korbit::ui::core::NUI* ui, bool showOnStart = false);

// The dimming layer over the whole canvas; it catches every press.
NPopupOverlay* BuildOverlay(engine::Node* parent);
ConfirmPopup* BuildConfirmPopup(engine::Node* parent);
InfoPopup* BuildInfoPopup(engine::Node* parent);

// A popup of the layer: the name it is registered under (its node's name) and what builds it
// under the layer's node. It is built when first asked for: most screens never show most of
// their popups, and a popup is hidden until shown.
struct LayerPopup {
    std::string Name;
    std::function<korbit::ui::core::NUI*(engine::Node* popups)> Build;
};

// The popup layer as the canvas's last child (over everything else on it) with its manager; the
// screen's popups (in drawing order) are registered first, then the general dialogs.
::PopupManager* BuildPopupLayer(engine::Canvas* canvas, std::vector<LayerPopup> screenPopups = {});

}  // namespace scenes
