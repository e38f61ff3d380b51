#include "engine/loop/Engine.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scenes/SceneLoader.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

namespace engine {

Engine::Engine(Backend& backend) : _backend(backend), _previous(_current) {
    _current = this;
    _lifecycle = std::make_unique<detail::Lifecycle>(*this);
    _routines = std::make_unique<detail::RoutineScheduler>(*this);
    _tweens = std::make_unique<detail::TweenManager>(*this);
    _input = std::make_unique<detail::InputSystem>(*this);
    _layout = std::make_unique<detail::LayoutSystem>(*this);
    _scenes = std::make_unique<detail::SceneLoader>(*this);
    _renderer = std::make_unique<detail::Renderer>();
}

Engine::~Engine() {
    // Every component gets its destroyed hook (singletons clear themselves) while the engine is
    // still whole; then the routines still held are dropped.
    {
        CurrentScope current(*this);
        _inFrame = true;  // a load asked for by a destroyed hook is never applied
        _lifecycle->Shutdown();
        _routines.reset();
        _tweens.reset();
    }
    if (_current == this) _current = _previous;
}

Engine::CurrentScope::CurrentScope(Engine& engine) : _previous(_current) {
    _current = &engine;
}

Engine::CurrentScope::~CurrentScope() {
    _current = _previous;
}

Scene& Engine::ActiveScene() {
    return _lifecycle->Active();
}

Scene& Engine::PersistentScene() {
    return _lifecycle->Persistent();
}

void Engine::PushPointer(const PointerInput& input) {
    _input->Push(input);
}

void Engine::PushKey(const KeyInput& input) {
    _input->Push(input);
}

void Engine::Frame(double dt) {
    CurrentScope current(*this);
    _inFrame = true;

    // 1. The clock advances. Everything later in the frame sees one time and one delta.
    dt = std::clamp(dt, 0.0, _maxFrameTime);
    _time += dt;
    _deltaTime = static_cast<float>(dt);
    ++_frameCount;
    _frameRequested = false;

    // 2. First-frame hooks before input and updates: a component created last frame (or by the
    // scene loaded at its end) must be ready before it is pressed or updated. Every creation
    // hook of a loaded scene ran in that load, so all of them precede these.
    _lifecycle->RunStarts();

    // Layout after the first-frame hooks, which build and fill UI (as does the scene loaded at
    // the end of the last frame), and before input: a press must hit the geometry that is drawn,
    // and never the geometry of a layout half done. It is never run inside input dispatch, so
    // every press and release of a frame is tested against the same placement.
    _layout->Run();

    // 3. Input before the per-frame hooks, so an Update sees this frame's keys and touches and
    // the reactions to presses happen in the same frame.
    _input->Dispatch();

    // 4. Per-frame hooks, over a snapshot; objects marked for destruction are skipped.
    _lifecycle->RunUpdates();

    // 5. Routines after the updates: a routine started during this frame (waits recorded with
    // this frame's number) resumes at the earliest in the next one.
    _routines->ResumeDue(_time);

    // 6. Tweens after the game logic of the frame, so positions set by logic this frame are
    // where a starting tween takes its start value from, and the picture shows the tweened pose.
    _tweens->Advance();

    // 7. The one flush point: after every piece of game code of the frame has run, so nothing
    // is freed under a running hook, routine or callback.
    _lifecycle->Flush();

    // 8. Drawing sees the frame's final state, without the destroyed objects. What the frame's
    // logic changed is laid out first, so no group is drawn before its children are placed; the
    // next frame's input then meets the geometry drawn (its layout step finds nothing to do,
    // unless a scene load or a first-frame hook changed the UI since).
    if (_backend.WantsDrawList()) {
        _layout->Run();
        _backend.Present(_renderer->Build(*this));
    }

    // 9. The scene load last: the old scene finished its frame and was drawn; the new scene's
    // first-frame hooks run in step 2 of the next frame.
    _scenes->ApplyPending();

    _inFrame = false;
}

bool Engine::NeedsLogicFrame() const {
    return _frameRequested || _lifecycle->HasPendingStarts() || _lifecycle->HasPendingDestroy() ||
           _input->HasQueued() || _routines->HasFrameWaiters() || _scenes->Pending();
}

bool Engine::NeedsFrames() const {
    return NeedsLogicFrame() || _tweens->AnyPlaying();
}

double Engine::NextEventTime() const {
    return std::min(_routines->NextDueTime(), _tweens->NextEventTime());
}

void Engine::NotifyPause(bool paused) {
    CurrentScope current(*this);
    const bool wasInFrame = _inFrame;
    _inFrame = true;  // a load requested by a handler waits for the next frame
    _lifecycle->ForEachLiveComponent([paused](Component* component) {
        if (!component->IsDestroying()) component->OnApplicationPause(paused);
    });
    _inFrame = wasInFrame;
}

void Engine::NotifyQuit() {
    CurrentScope current(*this);
    const bool wasInFrame = _inFrame;
    _inFrame = true;
    _lifecycle->ForEachLiveComponent([](Component* component) {
        if (!component->IsDestroying()) component->OnApplicationQuit();
    });
    _inFrame = wasInFrame;
}

const DrawList& Engine::BuildDrawList() {
    CurrentScope current(*this);
    // Layout again for what the frame's logic changed after its layout step, so what is drawn
    // is what the next press will hit.
    _layout->Run();
    return _renderer->Build(*this);
}

const DrawList& Engine::LastDrawList() const {
    return _renderer->Last();
}

}  // namespace engine
