// Input as components read it during a frame (filled in the frame's input step): the keys
// pressed, held and released, the raw touches with phase and position, and the pointer.
// The back key of a phone is Key::Escape.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <cstddef>

namespace engine {

class Input {
public:
    static bool GetKeyDown(Key key);  // pressed during this frame
    static bool GetKey(Key key);      // held
    static bool GetKeyUp(Key key);    // released during this frame

    // Every pointer event of this frame in order, then the pointers held without moving.
    static size_t TouchCount();
    static Touch GetTouch(size_t index);

    // The last known pointer position (viewport pixels, y up) and whether it is held.
    static Vector2 PointerPosition();
    static bool PointerHeld();
};

}  // namespace engine
