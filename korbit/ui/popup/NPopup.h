// A dialog shown by the popup manager. ShowWithOverlay says whether the shared overlay dims the
// screen beneath it. AcceptButton and CancelButton are the buttons a keyboard presses on it
// (Enter and Escape) while it is the top popup and has finished sliding in; either may be empty.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "korbit/ui/core/NUI.h"

namespace korbit::ui::popup {

class NPopup : public core::NUI {
public:
    bool ShowWithOverlay = true;
    engine::Ref<engine::Button> AcceptButton;
    engine::Ref<engine::Button> CancelButton;

    // Shown, slid in and not yet asked to hide: the keys reach it.
    bool Settled() const { return _settled; }

private:
    friend class NPopupManager;
    bool _settled = false;
    bool _hiding = false;
};

}  // namespace korbit::ui::popup
