// The user-interface pieces both screens share: registrations for the view and popup managers,
// and the popup layer, a node over the whole canvas that holds the shared overlay first, then the
// screen's own popups, then the general dialogs (info, confirm). The popup manager never reorders
// popups, so a question asked over another popup is drawn above it because it comes later.
#pragma once

#include <functional>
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

// Builds the screen's own popups under the given node, in drawing order, and returns them.
using ScreenPopupsBuilder = std::function<std::vector<korbit::ui::core::NUI*>(engine::Node* popups)>;

// The popup layer as the canvas's last child (over everything else on it) with its manager; the
// screen's popups are registered first, then the general dialogs.
::PopupManager* BuildPopupLayer(engine::Canvas* canvas, const ScreenPopupsBuilder& buildScreenPopups = {});

}  // namespace scenes
