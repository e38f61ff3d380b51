/*
 * Stores the data before calling the hook, so an override already finds it through Data().
 */
#include "korbit/ui/controls/NControl.h"

#include "engine/scene/Node.h"

namespace korbit::ui::controls {

void NControl::SetData(std::any data) {
    _data = std::move(data);
    OnSetData(_data);
}

void NControl::SetVisible(bool visible) {
    _visible = visible;
    GetNode()->SetActive(visible);
}

}  // namespace korbit::ui::controls
