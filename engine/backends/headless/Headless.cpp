#include "engine/backends/headless/Headless.h"

#include "engine/platform/Screen.h"
#include "engine/sprite/Camera.h"

#include <algorithm>

namespace engine {

Headless::Headless(Vector2Int screenSize) : _screen(screenSize) {
    // A quit asked of an earlier headless run must not end this one.
    Application::ClearQuitRequest();
    _engine = std::make_unique<Engine>(*this);
    // Virtual time is never clamped: a fast run jumps whole seconds at once.
    _engine->SetMaxFrameTime(Engine::NO_EVENT);
    _audio.SetClock([this] { return _engine ? _engine->Now() : 0.0; });
}

Headless::~Headless() {
    _engine.reset();
}

void Headless::Step(double dt) {
    _drawing = _rendering;
    _engine->Frame(dt);
}

void Headless::Advance(double seconds) {
    // Frames of FRAME_TIME; the last one ends exactly at the target time (summing frames would
    // stop just short of it and leave a due event for one more frame).
    const double target = _engine->Now() + seconds;
    while (target - _engine->Now() > 1e-9) {
        const double left = target - _engine->Now();
        Step(left < FRAME_TIME + 1e-9 ? left : FRAME_TIME);
    }
}

bool Headless::RunFast(const std::function<bool()>& done, double maxSeconds) {
    _drawing = false;
    const double end = _engine->Now() + maxSeconds;
    for (;;) {
        if (done && done()) return true;
        const double now = _engine->Now();
        if (now >= end) return false;
        const double next = _engine->NextEventTime();
        double dt;
        if (_engine->NeedsLogicFrame()) {
            // Something waits for the next frame: take an ordinary frame, or less if an event
            // is due sooner.
            dt = std::min(FRAME_TIME, std::max(0.0, next - now));
        } else if (next == Engine::NO_EVENT) {
            return false;  // nothing will ever happen again
        } else {
            dt = std::max(0.0, next - now);
        }
        dt = std::min(dt, end - now);
        _engine->Frame(dt);
    }
}

void Headless::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _engine->NotifyPause(paused);
}

void Headless::CloseWindow() {
    _engine->NotifyQuit();
}

void Headless::Present(const DrawList& list) {
    if (_present) _present(list);
}

Vector2 Headless::ToWindow(Vector2 screen) const {
    // Every injected press converts twice while the screen keeps its size: the last answer is kept.
    if (_screen != _letterboxSize) {
        _letterboxSize = _screen;
        _letterbox = Screen::LetterboxIn(static_cast<float>(_screen.X), static_cast<float>(_screen.Y));
    }
    const Rect& viewport = _letterbox;
    return {viewport.X + screen.X, viewport.Y + viewport.Height - screen.Y};
}

void Headless::PointerDown(Vector2 screen, int pointer) {
    _engine->PushPointer({PointerAction::Down, pointer, ToWindow(screen)});
}

void Headless::PointerMove(Vector2 screen, int pointer) {
    _engine->PushPointer({PointerAction::Move, pointer, ToWindow(screen)});
}

void Headless::PointerUp(Vector2 screen, int pointer) {
    _engine->PushPointer({PointerAction::Up, pointer, ToWindow(screen)});
}

void Headless::PointerCancel(Vector2 screen, int pointer) {
    _engine->PushPointer({PointerAction::Cancel, pointer, ToWindow(screen)});
}

void Headless::Scroll(Vector2 screen, Vector2 delta) {
    PointerInput input{PointerAction::Scroll, 0, ToWindow(screen)};
    input.ScrollDelta = delta;
    _engine->PushPointer(input);
}

void Headless::Hover(Vector2 screen) {
    _engine->PushPointer({PointerAction::Hover, 0, ToWindow(screen)});
}

void Headless::PointerLeave() {
    _engine->PushPointer({PointerAction::Leave, 0, {}});
}

void Headless::PressScreen(Vector2 screen) {
    PointerDown(screen);
    PointerUp(screen);
}

Vector2 Headless::WorldToScreen(Vector2 world) const {
    // The main camera of this backend's engine, whichever engine is current.
    Engine::CurrentScope current(*_engine);
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(Vector3(world)).XY() : world;
}

void Headless::PressWorld(Vector2 world) {
    PressScreen(WorldToScreen(world));
}

void Headless::Drag(Vector2 from, Vector2 to, int steps) {
    PointerDown(from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

void Headless::KeyDown(Key key) {
    _engine->PushKey({key, true});
}

void Headless::KeyUp(Key key) {
    _engine->PushKey({key, false});
}

void Headless::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

}  // namespace engine
