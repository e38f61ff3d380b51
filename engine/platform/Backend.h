// The contract between the engine and a backend (headless, desktop, later web).
//
// The backend owns the loop. Each iteration it pushes the input it collected
// (Engine::PushPointer / PushKey), calls Engine::Frame(dt) with the frame's duration, and the
// engine calls back Present() with the frame's draw list in its drawing step. When
// Engine::NeedsFrames() is false nothing animates: the backend may sleep until new input or
// until the engine time reaches Engine::NextEventTime() (a timer, a routine or a tween delay).
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList;

class Backend {
public:
    virtual ~Backend() = default;
    // The drawable size in pixels (the engine letterboxes a 9:16 viewport into it).
    virtual Vector2Int ScreenSize() const = 0;
    virtual AudioDevice& Audio() = 0;
    // Whether this frame needs a picture at all (a fast simulation does not).
    virtual bool WantsDrawList() const { return true; }
    virtual void Present(const DrawList& list) = 0;
};

}  // namespace engine
