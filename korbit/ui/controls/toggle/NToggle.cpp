/*
 * Stores the flag, then lets the subclass show it, then raises the event, so listeners find the
 * toggle already updated.
 */
#include "korbit/ui/controls/toggle/NToggle.h"

namespace korbit::ui::controls::toggle {

void NToggle::SetSelected(bool value, bool dispatchEvent) {
    _selected = value;
    OnSetSelected(value, dispatchEvent);
    if (dispatchEvent) NToggleEvent.Raise(this);
}

void NToggle::SetInteractible(bool value) {
    _interactible = value;
    OnSetInteractible(value);
}

}  // namespace korbit::ui::controls::toggle
