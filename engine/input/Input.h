// Input as components read it during a frame (filled in the frame's input step): the keys
// pressed, held and released, the raw touches with phase and position, and the pointer.
// The back key of a phone is Key::Escape.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <cstddef>

namespace engine {

class Component;
namespace detail {
class InputSystem;
}

class Input {
public:
    // A key as the given reader sees it: while a component has captured the keys (a modal
    // element, such as a full-screen advert), only that component reads them; everyone else sees
    // none pressed. Update hooks ask every frame, and almost every frame has no key at all: that
    // answer costs one comparison.
    static bool GetKeyDown(Key key, const Component* reader = nullptr) {  // pressed this frame
        return _keyedSystems > 0 && KeyDown(key, reader);
    }
    static bool GetKey(Key key, const Component* reader = nullptr) {  // held
        return _keyedSystems > 0 && KeyHeld(key, reader);
    }
    static bool GetKeyUp(Key key, const Component* reader = nullptr) {  // released this frame
        return _keyedSystems > 0 && KeyUp(key, reader);
    }

    // The keys go to owner alone until it releases them or is destroyed; captures nest, the
    // latest live one wins.
    static void CaptureKeys(Component* owner);
    static void ReleaseKeys(const Component* owner);

    // Every pointer event of this frame in order, then the pointers held without moving.
    static size_t TouchCount();
    static Touch GetTouch(size_t index);

    // The last known pointer position (viewport pixels, y up) and whether it is held.
    static Vector2 PointerPosition();
    static bool PointerHeld();
    // A mouse is over the window (it has moved there without a press and not left since);
    // never on a touch screen or in the headless backend without hover input. Asked by update
    // hooks every frame: without a mouse anywhere the answer costs one comparison.
    static bool MouseInside() { return _mousedSystems > 0 && MouseInsideSystem(); }

private:
    friend class detail::InputSystem;
    static bool KeyDown(Key key, const Component* reader);
    static bool KeyHeld(Key key, const Component* reader);
    static bool KeyUp(Key key, const Component* reader);
    static bool MouseInsideSystem();
    // The input systems (one per engine) with a key pressed, held or released this frame.
    static inline int _keyedSystems = 0;
    // The input systems with a mouse over their window.
    static inline int _mousedSystems = 0;
};

}  // namespace engine
