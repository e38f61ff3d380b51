#include "engine/backends/sdl/SdlBackend.h"

#include <sys/time.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/app/AppIdentity.h"
#include "engine/app/Application.h"
#include "engine/backends/sdl/PngFile.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER

long long EpochMicroseconds() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_usec;
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

// The application's icon on the window (the title bar, the task switcher); a missing picture
// leaves the system's default icon.
void SetWindowIcon(SDL_Window* window) {
    const std::string& name = AppIdentity::Current().IconResource;
    const ResourceEntry* entry = name.empty() ? nullptr : Resources::Find(name);
    if (!entry || entry->Kind != ResourceKind::Texture) return;
    std::string error;
    SDL_Surface* icon = PngFile::Read(entry->File, error);
    if (!icon) {
        Log::Warning("Cannot read the window icon {0}: {1}", entry->File.string(), error);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Pictures are decoded, halved and scaled in buffers of up to tens of megabytes, most of them
// freed again at once. glibc raises its mapping threshold to the largest block freed, after which
// such buffers are carved from the heap, whose freed middle is never handed back: the game stayed
// some 17 MiB (at 450x800, far more at full HD) above what it held. A fixed threshold keeps each
// large buffer in a mapping of its own, returned to the system when freed. It is set above the
// card-sized buffers made and freed while cards move (turned and sized copies, below a megabyte
// at full HD): mapping each of those anew cost the full-HD table a few per cent of a core in
// page faults.
void KeepLargeBuffersOffTheHeap() {
#if defined(__GLIBC__)
    constexpr int MAPPED_FROM = 1024 * 1024;  // bytes
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
#endif
}

// What the frames before going idle freed in the heap's middle (a scene's objects, decoded
// sounds and texts) stays resident until handed back; done once each time the loop goes idle.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

#if defined(__linux__)
// Without a display server SDL falls through to drivers that never show a window and the game
// would wait for ever; unless a driver is chosen, a desktop needs X11 or Wayland named.
std::string MissingDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return {};
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (a window needs an X11 or Wayland "
           "display; --screenshot needs none)";
}
#endif

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : _options(options) {
    // The engine exists before the window, so scenes can be registered and checked first.
    _engine = std::make_unique<Engine>(*this);
}

SdlBackend::~SdlBackend() {
    _engine.reset();
    DestroyWindowAndRenderer();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlBackend::Open() {
    KeepLargeBuffersOffTheHeap();
    const RendererPreference preference = RendererChoice::Resolve(_options.Renderer);
    // Decided before the window exists: the software renderer then never loads OpenGL at all.
    bool software = preference == RendererPreference::Software ||
                    (preference == RendererPreference::Automatic && !RendererChoice::MayHaveGpu());
    // SDL turns batching off when a driver is named; it is safe here, nothing else draws.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#if defined(__linux__)
    if (std::string missing = MissingDisplay(); !missing.empty()) return missing;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("Cannot start SDL video: ") + SDL_GetError();
    _videoStarted = true;
    // No text is typed anywhere; without this an input method may be started for the window.
    SDL_StopTextInput();

    std::string error;
    if (!CreateWindowAndRenderer(software, error)) {
        if (software) return error;
        Log::Warning("{0}; using the software renderer", error);
        software = true;
        if (!CreateWindowAndRenderer(true, error)) return error;
    } else if (!software && preference == RendererPreference::Automatic && OnlyCpuOpenGl()) {
        Log::Info("OpenGL here is a CPU rasteriser; using SDL's software renderer instead");
        DestroyWindowAndRenderer();
        if (!CreateWindowAndRenderer(true, error)) return error;
    }

    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0) {
        _framePeriod = 1.0 / mode.refresh_rate;
    }
    _painter = std::make_unique<DrawListPainter>(_renderer);
    return {};
}

bool SdlBackend::CreateWindowAndRenderer(bool software, std::string& error) {
    if (software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Otherwise SDL may open a hidden OpenGL window to decide how to back the window surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    const Vector2Int size = FittedWindowSize();
    _window =
        SDL_CreateWindow(AppIdentity::Current().Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.X, size.Y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = std::string("Cannot open a window: ") + SDL_GetError();
        return false;
    }
    SetWindowIcon(_window);
    // Smaller than this, the table's text is no longer readable.
    SDL_SetWindowMinimumSize(_window, 270, 480);
    const Uint32 flags =
        software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    _renderer = SDL_CreateRenderer(_window, -1, flags);
    if (!_renderer) {
        error = std::string(software ? "Cannot make the software renderer: " : "No accelerated renderer: ") +
                SDL_GetError();
        DestroyWindowAndRenderer();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _rendererName = info.name ? info.name : "";
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || _rendererName == "software";
    return true;
}

void SdlBackend::DestroyWindowAndRenderer() {
    _painter.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _window = nullptr;
}

bool SdlBackend::OnlyCpuOpenGl() const {
    if (!_rendererName.starts_with("opengl")) return false;
    // The renderer's context is current right after it was made.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    Log::Info("OpenGL renderer: {0}", text);
    return RendererChoice::IsCpuRasteriser(text);
}

Vector2Int SdlBackend::FittedWindowSize() const {
    Vector2Int size = _options.WindowSize;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return size;
    // A window taller than the screen would hide its bottom: shrink it, keeping its shape.
    const int room = usable.h * 9 / 10;
    if (size.Y > room) {
        size.X = std::max(1, size.X * room / size.Y);
        size.Y = room;
    }
    return size;
}

Vector2Int SdlBackend::ScreenSize() const {
    Vector2Int size{_options.WindowSize};
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &size.X, &size.Y);
    return size;
}

Vector2 SdlBackend::ToDrawable(int x, int y) const {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const Vector2Int drawable = ScreenSize();
    const float sx = windowW > 0 ? static_cast<float>(drawable.X) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(drawable.Y) / static_cast<float>(windowH) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlBackend::Present(const DrawList& list) {
    if (!_renderer) return;
    // The software renderer draws into the window's surface, which a resize replaces.
    if (_software) _painter->SetOutput(SDL_GetWindowSurface(_window));
    _painter->Paint(list);
    if (_software) {
        // The window keeps its last frame: only the repainted regions go to the screen.
        SDL_RenderFlush(_renderer);
        const std::vector<SDL_Rect>& regions = _painter->Repainted();
        if (!regions.empty())
            SDL_UpdateWindowSurfaceRects(_window, regions.data(), static_cast<int>(regions.size()));
    } else {
        SDL_RenderPresent(_renderer);
    }
    _presentedThisFrame = true;
    if (!_presented) {
        _presented = true;
        if (_options.ReportFirstFrame) {
            std::printf("first-frame-us %lld\nrenderer %s\n", EpochMicroseconds(), _rendererName.c_str());
            std::fflush(stdout);
        }
    }
}

void SdlBackend::Repaint() {
    if (_renderer) Present(_engine->BuildDrawList());
}

void SdlBackend::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _engine->NotifyPause(paused);
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _pointerHeld = true;
            _engine->PushPointer({PointerAction::Down, 0, ToDrawable(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            _engine->PushPointer({_pointerHeld ? PointerAction::Move : PointerAction::Hover, 0,
                                  ToDrawable(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !_pointerHeld) break;
            _pointerHeld = false;
            _engine->PushPointer({PointerAction::Up, 0, ToDrawable(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: {
            PointerInput wheel{PointerAction::Scroll, 0, ToDrawable(event.wheel.mouseX, event.wheel.mouseY)};
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            wheel.ScrollDelta = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            _engine->PushPointer(wheel);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            // Ctrl+Q quits as closing the window does.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q &&
                (event.key.keysym.mod & KMOD_CTRL)) {
                _quit = true;
                break;
            }
            const Key key = KeyOf(event.key.keysym.sym);
            if (key != Key::Unknown) _engine->PushKey({key, event.type == SDL_KEYDOWN});
            break;
        }
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The device lost its textures: decode them again on the next paint.
            _painter->Reset();
            _redraw = true;
            break;
        default:
            break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (_painter) _painter->Invalidate();
            _redraw = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            _engine->PushPointer({PointerAction::Leave, 0, {}});
            break;
        // Out of sight or out of focus is the phone's background: the application pauses (and
        // saves); back in sight with focus, it resumes.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            if (_painter) _painter->Invalidate();
            _redraw = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            if (_pointerHeld) {
                _pointerHeld = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                _engine->PushPointer({PointerAction::Cancel, 0, ToDrawable(x, y)});
            }
            break;
        default:
            break;
    }
}

int SdlBackend::IdleTimeoutMs(double sinceLastFrame) {
    double wait = _engine->NextEventTime() - (_engine->Now() + sinceLastFrame);
    wait = std::min(wait, _audio.CloseWhenIdle());
    if (std::isinf(wait)) return -1;  // nothing scheduled: sleep until an event
    if (wait <= 0) return 0;
    // Rounded up: waking a little late costs nothing, waking early costs another wake-up.
    return static_cast<int>(std::min(std::ceil(wait * 1000.0), 24.0 * 3600 * 1000));
}

void SdlBackend::ReturnFreedPictures() {
    // While cards move, sized copies come and go in the heap's middle, and what they freed stays
    // resident until trimmed; handed back once enough has gone, and not more often than every
    // TRIM_FRAMES frames, so the page faults of reusing it stay few.
    constexpr size_t TRIM_AFTER_BYTES = size_t{2} << 20;
    constexpr int TRIM_FRAMES = 30;
    ++_framesSinceTrim;
    const size_t released = _painter->Textures().ReleasedBytes();
    if (released - _releasedAtTrim < TRIM_AFTER_BYTES || _framesSinceTrim < TRIM_FRAMES) return;
    ReturnFreedMemory();
    _releasedAtTrim = released;
    _framesSinceTrim = 0;
}

int SdlBackend::Run() {
    if (!_renderer) return 1;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    const auto secondsSince = [&](Uint64 from) {
        return static_cast<double>(SDL_GetPerformanceCounter() - from) / frequency;
    };
    bool first = true;
    while (!_quit && !Application::QuitRequested()) {
        const bool idle = !first && !_engine->NeedsFrames();
        SDL_Event event;
        if (idle) {
            if (!_trimmed && _painter) {
                _painter->Textures().Idle();
                ReturnFreedMemory();
                _trimmed = true;
            }
            const int timeout = IdleTimeoutMs(secondsSince(lastFrame));
            if (SDL_WaitEventTimeout(&event, timeout)) HandleEvent(event);
        }
        while (SDL_PollEvent(&event)) HandleEvent(event);
        if (_quit || Application::QuitRequested()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - lastFrame) / frequency;
        const bool due =
            first || _engine->NeedsFrames() || _engine->Now() + elapsed >= _engine->NextEventTime();
        if (!due) {
            if (_redraw) Repaint();
            _redraw = false;
            continue;
        }
        // Time spent asleep with nothing to animate is real time for timers, not a stall to clamp.
        _engine->SetMaxFrameTime(idle ? std::max(Engine::MAX_FRAME_TIME, elapsed) : Engine::MAX_FRAME_TIME);
        _presentedThisFrame = false;
        _engine->Frame(first ? 0.0 : elapsed);
        _trimmed = false;
        if (_painter) ReturnFreedPictures();
        lastFrame = now;
        first = false;
        if (_redraw && !_presentedThisFrame) Repaint();
        _redraw = false;

        if (_engine->NeedsFrames()) {
            // Held to the display's rate even where vsync is missing or only claimed (a virtual
            // display): sleep out what is left of the frame. With working vsync the present has
            // already waited and little or nothing is left.
            const double left = _framePeriod - secondsSince(now);
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    _engine->NotifyQuit();
    return 0;
}

}  // namespace engine
