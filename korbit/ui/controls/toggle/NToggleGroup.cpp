/*
 * Gives all live listed toggles the opposite value first, then the chosen one its own, so the
 * chosen toggle ends up right.
 */
#include "korbit/ui/controls/toggle/NToggleGroup.h"

namespace korbit::ui::controls::toggle {

void NToggleGroup::SetSelectedToggle(NToggle* toggle, bool value) {
    for (const engine::Ref<NToggle>& each : ToggleList) {
        if (NToggle* live = each.Get()) live->SetSelected(!value, false);
    }
    _selectedToggle = toggle;
    if (toggle) toggle->SetSelected(value, false);
    OnSetSelectedToggle(toggle, value);
}

}  // namespace korbit::ui::controls::toggle
