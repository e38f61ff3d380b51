// What a backend feeds into the engine's input queue: pointer presses, moves and releases at
// window positions, mouse wheel turns, and keys. The engine dispatches the queue in the input step of the
// next frame.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class Key { Unknown, Escape, Enter, Space, Left, Right, Up, Down, Back = Escape };

// Scroll: the mouse wheel turned by ScrollDelta over WindowPosition; the pointer is neither
// pressed nor moved by it. Hover: a mouse moved over the window without a press (no touch: a
// finger only moves while it touches); Leave: the mouse left the window.
enum class PointerAction { Down, Move, Up, Cancel, Scroll, Hover, Leave };

struct PointerInput {
    PointerAction Action = PointerAction::Down;
    int PointerId = 0;       // the mouse is pointer 0
    Vector2 WindowPosition;  // window pixels, origin top-left, y down (as windowing systems report)
    Vector2 ScrollDelta{};   // Scroll only: wheel notches, x to the right, y away from the user
};

struct KeyInput {
    Key Code = Key::Unknown;
    bool Down = true;
};

}  // namespace engine
