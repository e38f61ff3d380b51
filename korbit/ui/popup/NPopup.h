// A dialog shown by the popup manager. ShowWithOverlay says whether the shared overlay dims the
// screen beneath it.
#pragma once

#include "korbit/ui/core/NUI.h"

namespace korbit::ui::popup {

class NPopup : public core::NUI {
public:
    bool ShowWithOverlay = true;
};

}  // namespace korbit::ui::popup
