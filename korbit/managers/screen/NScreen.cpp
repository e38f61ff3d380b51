/*
 * Switches a screen's flag and node first, then calls the hook, so overrides see the new state.
 */
#include "korbit/managers/screen/NScreen.h"

#include "engine/scene/Node.h"

namespace korbit::managers::screen {

void NScreen::Show() {
    _visible = true;
    GetNode()->SetActive(true);
    OnShow();
}

void NScreen::Hide() {
    _visible = false;
    GetNode()->SetActive(false);
    OnHide();
}

}  // namespace korbit::managers::screen
