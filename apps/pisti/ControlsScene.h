// A gallery of the framework's controls on the table's felt, for looking at their art and trying
// them: state buttons (normal, selected, disabled), a two-button toggle, a progress bar and a
// carousel of tiles in a scrolling frame (drag it, or turn the mouse wheel over it; a press
// chooses a tile). Started with `pisti --scene DemoControls`.
#pragma once

namespace demo {

inline constexpr const char* CONTROLS_SCENE = "DemoControls";

void RegisterControlsScene();

}  // namespace demo
