// The engine: one object that owns the scenes, the clock, input, routines, tweens and the draw
// list, and runs one frame at a time. A backend makes one Engine, feeds it input and calls
// Frame(dt); game code reaches the running engine through the static facades (Time, Input,
// Scenes, Tween, Node::Create ...), which use Engine::Current().
//
// One frame, in order:
//   1. the clock advances;
//   2. first-frame hooks of components not yet started (repeated until no new ones appear);
//      then the layout groups that changed are laid out;
//   3. queued input is dispatched: UI first, then world colliders;
//   4. per-frame hooks;
//   5. routines and repeated calls whose time has come resume;
//   6. tweens advance;
//   7. destruction requested during the frame takes effect;
//   8. what changed since the layout of step 2 is laid out, the draw list is built and presented;
//   9. a requested scene load replaces the active scene.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Backend.h"

#include <limits>
#include <memory>

namespace engine {

class DrawList;
class Scene;
namespace detail {
class Lifecycle;
class RoutineScheduler;
class TweenManager;
class InputSystem;
class LayoutSystem;
class SceneLoader;
class Renderer;
}  // namespace detail

class Engine {
public:
    static constexpr double NO_EVENT = std::numeric_limits<double>::infinity();
    // The longest frame the clock accepts by default (a long stall of a real loop is clamped).
    static constexpr double MAX_FRAME_TIME = 0.25;

    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code is running in (the most recently made one still alive). Read on
    // every node, component and tween made, so kept inline.
    static Engine* Current() { return _current; }

    // Makes an engine the current one for a scope, and the previous one current again after it:
    // a frame, a notice to the components or a picture of one engine, while another may be the
    // current one.
    class CurrentScope {
    public:
        explicit CurrentScope(Engine& engine);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        Engine* _previous;
    };

    // Runs one frame of dt seconds (clamped to the maximum frame time).
    void Frame(double dt);
    void SetMaxFrameTime(double seconds) { _maxFrameTime = seconds; }

    // Input for the next frame's input step.
    void PushPointer(const PointerInput& input);
    void PushKey(const KeyInput& input);

    // Whether the next frame must run soon: tweens playing, routines waiting for a frame, hooks
    // or a scene load pending, input queued, or a frame requested.
    bool NeedsFrames() const;
    // Whether a frame is needed for logic (not only for a moving picture): everything of
    // NeedsFrames except tweens in flight.
    bool NeedsLogicFrame() const;
    // Engine time of the next timer, routine wait or tween start or end; NO_EVENT if none.
    double NextEventTime() const;

    // Application lifecycle, forwarded to every component.
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Builds the draw list of the current state without running a frame.
    const DrawList& BuildDrawList();
    const DrawList& LastDrawList() const;

    double Now() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    uint64_t FrameCount() const { return _frameCount; }
    bool InFrame() const { return _inFrame; }
    Backend& GetBackend() { return _backend; }
    Scene& ActiveScene();
    Scene& PersistentScene();

    // Internal parts, for the engine's own pieces.
    detail::Lifecycle& Lifecycle() { return *_lifecycle; }
    detail::RoutineScheduler& Routines() { return *_routines; }
    detail::TweenManager& Tweens() { return *_tweens; }
    detail::InputSystem& InputSystem() { return *_input; }
    detail::LayoutSystem& Layout() { return *_layout; }
    detail::SceneLoader& SceneLoader() { return *_scenes; }
    detail::Renderer& Renderer() { return *_renderer; }
    void RequestFrame() { _frameRequested = true; }

private:
    static inline Engine* _current = nullptr;

    Backend& _backend;
    Engine* _previous = nullptr;
    std::unique_ptr<detail::Lifecycle> _lifecycle;
    std::unique_ptr<detail::RoutineScheduler> _routines;
    std::unique_ptr<detail::TweenManager> _tweens;
    std::unique_ptr<detail::InputSystem> _input;
    std::unique_ptr<detail::LayoutSystem> _layout;
    std::unique_ptr<detail::SceneLoader> _scenes;
    std::unique_ptr<detail::Renderer> _renderer;
    double _time = 0;
    double _maxFrameTime = MAX_FRAME_TIME;
    float _deltaTime = 0;
    uint64_t _frameCount = 0;
    bool _inFrame = false;
    bool _frameRequested = false;
};

}  // namespace engine
