// What a backend feeds into the engine's input queue: pointer presses, moves and releases at
// window positions, and keys. The engine dispatches the queue in the input step of the next frame.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class Key { Unknown, Escape, Enter, Space, Left, Right, Up, Down, Back = Escape };

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerInput {
    PointerAction Action = PointerAction::Down;
    int PointerId = 0;       // the mouse is pointer 0
    Vector2 WindowPosition;  // window pixels, origin top-left, y down (as windowing systems report)
};

struct KeyInput {
    Key Code = Key::Unknown;
    bool Down = true;
};

}  // namespace engine
