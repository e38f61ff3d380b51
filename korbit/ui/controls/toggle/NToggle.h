// A control with a selected state and an interactible state. Subclasses show the state in the
// OnSetSelected and OnSetInteractible hooks. NToggleEvent is raised with the toggle by every
// SetSelected asked to dispatch, also when the value did not change; a SetSelected without
// dispatch never raises it.
#pragma once

#include "engine/events/Event.h"
#include "korbit/ui/controls/NControl.h"

namespace korbit::ui::controls::toggle {

class NToggle : public NControl {
public:
    engine::Event<NToggle*> NToggleEvent;

    bool Selected() const { return _selected; }
    bool Interactible() const { return _interactible; }

    void SetSelected(bool value, bool dispatchEvent);
    void SetInteractible(bool value);

protected:
    virtual void OnSetSelected(bool value, bool dispatchEvent) {
        (void)value;
        (void)dispatchEvent;
    }
    virtual void OnSetInteractible(bool value) { (void)value; }

    bool _selected = false;
    bool _interactible = true;
};

}  // namespace korbit::ui::controls::toggle
