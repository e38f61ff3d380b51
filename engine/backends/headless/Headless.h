// The headless backend: no window and no sound device, a virtual clock, and input injected by
// tests and the simulator. It owns its Engine.
//
//   Headless app;                      // 720x1280 screen
//   Scenes::Register("Game", BuildGame);
//   Scenes::Load("Game");              // between frames: applied at once
//   app.Step();                        // one frame of 1/60 s
//   app.PressWorld({0, -4});           // a tap on the card there, dispatched by the next frame
//   app.Advance(0.5);                  // half a second in fixed frames
//   app.RunFast([&] { return done; }); // jumps from event to event while nothing needs a frame
#pragma once

#include "engine/app/Application.h"
#include "engine/app/UrlCapture.h"
#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/loop/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <memory>

namespace engine {

class Headless final : public Backend {
public:
    static constexpr double FRAME_TIME = 1.0 / 60.0;

    explicit Headless(Vector2Int screenSize = {720, 1280});
    ~Headless() override;

    Engine& GetEngine() { return *_engine; }
    HeadlessAudio& Sounds() { return _audio; }
    // URLs the application asked to open, recorded instead of opened.
    const std::vector<std::string>& OpenedUrls() const { return _urls.Urls(); }
    // Whether the application asked to quit (nothing ends the process headless).
    bool QuitRequested() const { return Application::QuitRequested(); }

    // Runs one frame of FRAME_TIME (or dt) seconds.
    void Step(double dt = FRAME_TIME);
    // Runs frames of FRAME_TIME until seconds have passed (the last frame may be shorter).
    void Advance(double seconds);
    // Runs until done() is true, nothing is pending any more, or maxSeconds of virtual time
    // have passed. While no frame is needed for logic it jumps straight to the next event (a
    // timer, routine or tween start or end); otherwise it steps one frame. No picture is built.
    // Returns whether done() became true (always false without a condition).
    bool RunFast(const std::function<bool()>& done = {}, double maxSeconds = 3600);
    double Now() const { return _engine->Now(); }

    // Draws each stepped frame into LastDrawList() (on by default; RunFast never draws).
    void SetRendering(bool on) { _rendering = on; }
    // Hands every frame's draw list to present, RunFast's frames too (a benchmark painting what a
    // window would show); an empty function stops it.
    void SetPresenter(std::function<void(const DrawList&)> present) { _present = std::move(present); }
    const DrawList& LastDrawList() const { return _engine->LastDrawList(); }

    // Input, dispatched by the next frame. Screen positions are viewport pixels, origin
    // bottom-left, y up (as Input and Camera use); world positions go through the main camera.
    void PointerDown(Vector2 screen, int pointer = 0);
    void PointerMove(Vector2 screen, int pointer = 0);
    void PointerUp(Vector2 screen, int pointer = 0);
    // The system took the pointer away (focus lost, a gesture of the system): no release.
    void PointerCancel(Vector2 screen, int pointer = 0);
    void PressScreen(Vector2 screen);  // down and up at the same place
    void PressWorld(Vector2 world);
    // Down at from, moves in steps, up at to, all dispatched in order by the next frame.
    void Drag(Vector2 fromScreen, Vector2 toScreen, int steps = 5);
    // The mouse wheel turned by delta notches over screen (y > 0: away from the user).
    void Scroll(Vector2 screen, Vector2 delta);
    // The mouse moved over the window without a press (hover), and the mouse left the window.
    void Hover(Vector2 screen);
    void HoverWorld(Vector2 world) { Hover(WorldToScreen(world)); }
    void PointerLeave();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PressKey(Key key);  // down and up
    void PressBack() { PressKey(Key::Escape); }
    // The application going to the background (true) and coming back (false), as the desktop
    // backend reports a window minimised, hidden or out of focus; a repeat of the current state
    // is no news and notifies nothing. Delivered at once, between frames.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    // The window closed: the components hear that the application quits.
    void CloseWindow();
    Vector2 WorldToScreen(Vector2 world) const;

    void SetScreenSize(Vector2Int size) { _screen = size; }

    // Backend
    Vector2Int ScreenSize() const override { return _screen; }
    AudioDevice& Audio() override { return _audio; }
    bool WantsDrawList() const override { return _drawing || _present; }
    void Present(const DrawList& list) override;

private:
    Vector2 ToWindow(Vector2 screen) const;

    Vector2Int _screen;
    // The viewport ToWindow last worked out, for the size it was worked out for.
    mutable Vector2Int _letterboxSize{0, 0};
    mutable Rect _letterbox = Screen::LetterboxIn(0, 0);
    HeadlessAudio _audio;
    UrlCapture _urls;
    std::unique_ptr<Engine> _engine;
    std::function<void(const DrawList&)> _present;
    bool _rendering = true;
    bool _drawing = true;
    bool _paused = false;
};

}  // namespace engine
