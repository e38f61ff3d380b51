// A group of toggles of which one is chosen: SetSelectedToggle(t, true) selects t and deselects
// the others; SetSelectedToggle(t, false) does the reverse. The group never raises the toggles'
// events.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "korbit/ui/controls/NControl.h"
#include "korbit/ui/controls/toggle/NToggle.h"

namespace korbit::ui::controls::toggle {

class NToggleGroup : public NControl {
public:
    std::vector<engine::Ref<NToggle>> ToggleList;

    NToggle* SelectedToggle() const { return _selectedToggle.Get(); }
    void SetSelectedToggle(NToggle* toggle, bool value);

protected:
    virtual void OnSetSelectedToggle(NToggle* toggle, bool value) {
        (void)toggle;
        (void)value;
    }

private:
    engine::Ref<NToggle> _selectedToggle;
};

}  // namespace korbit::ui::controls::toggle
