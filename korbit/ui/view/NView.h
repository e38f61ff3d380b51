// A fixed panel of a screen (menus, score boards, the deck counter).
#pragma once

#include "korbit/ui/core/NUI.h"

namespace korbit::ui::view {

class NView : public core::NUI {};

}  // namespace korbit::ui::view
