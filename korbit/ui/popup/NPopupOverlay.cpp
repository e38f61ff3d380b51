/*
 * Switches the overlay's node on or off and remembers which.
 */
#include "korbit/ui/popup/NPopupOverlay.h"

#include "engine/scene/Node.h"

void NPopupOverlay::SetVisible(bool visible) {
    _visible = visible;
    GetNode()->SetActive(visible);
}
