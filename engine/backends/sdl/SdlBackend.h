// The desktop backend: an SDL2 window showing the engine's portrait viewport, letterboxed, with
// the mouse as the finger, Escape as the back key, closing the window or Ctrl+Q as quitting, and
// a window minimised, hidden or out of focus as the application paused (resumed when it is back).
//
//   SdlBackend backend({.WindowSize = {450, 800}});   // makes the engine
//   Scenes::Register("Demo", BuildDemo);
//   if (auto error = backend.Open(); !error.empty()) ...   // the window
//   Scenes::Load("Demo");
//   return backend.Run();
//
// It owns the loop: events become engine input, each iteration runs Engine::Frame with the real
// frame time, and Present paints the draw list. While something moves it runs at the display's
// rate (vsync where there is one, and its own pacing); when nothing needs a frame it
// sleeps on the event queue until input arrives or the engine's next timer, routine or tween is
// due, so an idle window uses no CPU and is not woken. Drawing is sharp on HiDPI: the engine
// works in drawable pixels, and mouse positions are converted to them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backends/sdl/DrawListPainter.h"
#include "engine/backends/sdl/RendererChoice.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Backend.h"

namespace engine {

struct SdlOptions {
    Vector2Int WindowSize{450, 800};
    // Forced by a flag; when empty, the environment decides (RendererChoice), and otherwise the
    // backend chooses. The window's title is the application's (AppIdentity).
    std::optional<RendererPreference> Renderer;
    // Prints "first-frame-us <wall-clock microseconds>" and "renderer <name>" on stdout once the
    // first frame is on screen (bench/startup.sh reads them).
    bool ReportFirstFrame = false;
};

class SdlBackend final : public Backend {
public:
    static constexpr double DEFAULT_REFRESH_RATE = 60;

    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window; an empty text on success, otherwise what failed.
    std::string Open();
    Engine& GetEngine() { return *_engine; }
    // Runs until the window is closed or the application quits; returns the exit code.
    int Run();

    std::string_view RendererName() const { return _rendererName; }
    bool IsSoftware() const { return _software; }

    // Backend
    Vector2Int ScreenSize() const override;
    AudioDevice& Audio() override { return _audio; }
    void Present(const DrawList& list) override;

private:
    bool CreateWindowAndRenderer(bool software, std::string& error);
    void DestroyWindowAndRenderer();
    bool OnlyCpuOpenGl() const;
    Vector2Int FittedWindowSize() const;
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    Vector2 ToDrawable(int x, int y) const;
    int IdleTimeoutMs(double sinceLastFrame);
    void Repaint();
    // Hands freed heap memory back while animating, once the painter has let go of enough pixels.
    void ReturnFreedPictures();
    void SetPaused(bool paused);

    SdlOptions _options;
    SdlAudio _audio;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<DrawListPainter> _painter;
    std::unique_ptr<Engine> _engine;  // last: it goes first, while the devices still exist
    std::string _rendererName;
    double _framePeriod = 1.0 / DEFAULT_REFRESH_RATE;
    bool _videoStarted = false;
    bool _software = false;
    bool _quit = false;
    bool _paused = false;
    bool _pointerHeld = false;
    bool _redraw = false;
    bool _trimmed = false;  // freed memory handed back since the last frame
    // Pictures' pixels released by the painter's cache when memory was last handed back in play.
    size_t _releasedAtTrim = 0;
    int _framesSinceTrim = 0;
    bool _presented = false;
    bool _presentedThisFrame = false;
};

}  // namespace engine
