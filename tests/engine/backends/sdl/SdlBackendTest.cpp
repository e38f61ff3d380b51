// The desktop loop on SDL's dummy video driver (no display): it sleeps until the next timer
// instead of running frames, turns mouse presses into clicks, Escape into the back key, and
// window close into the quit notification.
#include "engine/backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/TestSupport.h"

namespace engine::test {
namespace {

struct Journal {
    int Frames = 0;
    int Clicks = 0;
    int BackKeys = 0;
    bool QuitNotified = false;
    double QuitTime = 0;
};

class Probe : public Component {
public:
    Journal* Record = nullptr;
    void Update() override {
        ++Record->Frames;
        if (Input::GetKeyDown(Key::Escape)) ++Record->BackKeys;
    }
    void OnApplicationQuit() override {
        Record->QuitNotified = true;
        Record->QuitTime = Time::NowPrecise();
    }
};

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class SdlLoop : public ::testing::Test {
protected:
    SdlLoop() : _video("SDL_VIDEODRIVER", "dummy"), _audio("SDL_AUDIODRIVER", "dummy") {
        Application::ClearQuitRequest();
        Options.Renderer = RendererPreference::Software;
    }
    ~SdlLoop() override { Application::ClearQuitRequest(); }

    // Builds the scene with the backend's engine, opens the window and runs the loop.
    int Run(const std::function<void(Journal&)>& build) {
        SdlBackend backend(Options);
        Scenes::Register("Test", [&] { build(Record); });
        const std::string error = backend.Open();
        EXPECT_EQ(error, "");
        if (!error.empty()) return -1;
        EXPECT_TRUE(backend.IsSoftware());
        Scenes::Load("Test");
        return backend.Run();
    }

    SdlOptions Options;
    Journal Record;

private:
    ScopedEnv _video;
    ScopedEnv _audio;
};

TEST_F(SdlLoop, WaitsForTheNextTimerWithoutRunningFramesInBetween) {
    const int code = Run([](Journal& record) {
        auto* probe = Node::Create("Probe")->AddComponent<Probe>();
        probe->Record = &record;
        probe->Invoke([] { Application::Quit(); }, 0.3f);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Record.QuitNotified);
    EXPECT_GE(Record.QuitTime, 0.3);
    // The first frame, then (nothing animating) a sleep until the call is due: not the ~18
    // frames 0.3 s would take at 60 frames per second.
    EXPECT_LE(Record.Frames, 4);
}

class ClickCounter : public Component {
public:
    Journal* Record = nullptr;
    Ref<Button> Target;
    void Awake() override { Target->OnClick.Subscribe(this, &ClickCounter::OnClick); }
    void Start() override {
        // The first frame has laid out the button; press its centre (the window's) once. The
        // window may have been made smaller to fit the display.
        const Vector2Int size = Engine::Current()->GetBackend().ScreenSize();
        PushMouse(SDL_MOUSEBUTTONDOWN, size.X / 2, size.Y / 2);
        PushMouse(SDL_MOUSEBUTTONUP, size.X / 2 + 1, size.Y / 2 + 1);
        // A press outside the button does nothing.
        PushMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
        PushMouse(SDL_MOUSEBUTTONUP, 20, 20);
        PushKey(SDLK_ESCAPE, true);
        PushKey(SDLK_ESCAPE, false);
        PushKey(SDLK_F1, true);  // not a key of the engine: ignored
        // Whatever happens, the test ends.
        Invoke([] { Application::Quit(); }, 2.0f);
    }
    void Update() override {
        if (Record->Clicks > 0 && Record->BackKeys > 0) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);  // as the window's close button does
        }
    }
    void OnClick() { ++Record->Clicks; }
};

TEST_F(SdlLoop, MousePressesClickButtonsAndEscapeIsTheBackKey) {
    const int code = Run([](Journal& record) {
        Node* canvas = Canvas::Create("Canvas")->GetNode();
        Node* node = canvas->CreateChild("Button");
        node->AddComponent<Image>();
        node->Rect()->Place({0, 0}, {200, 200});
        auto* button = node->AddComponent<Button>();
        auto* probe = Node::Create("Probe")->AddComponent<Probe>();
        probe->Record = &record;
        auto* counter = Node::Create("Counter")->AddComponent<ClickCounter>();
        counter->Record = &record;
        counter->Target = button;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Record.Clicks, 1);
    EXPECT_EQ(Record.BackKeys, 1);
    EXPECT_TRUE(Record.QuitNotified);
    EXPECT_LT(Record.QuitTime, 2.0);  // closed by the window event, not by the safety timer
}

// Out of sight or out of focus pauses the application and coming back resumes it, each change
// heard once; Ctrl+Q quits as closing the window does.
class PauseJournal : public Component {
public:
    std::vector<std::string>* Out = nullptr;
    void Start() override {
        for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                   SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED,
                                   SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = change;
            SDL_PushEvent(&event);
        }
        SDL_Event quit{};
        quit.type = SDL_KEYDOWN;
        quit.key.keysym.sym = SDLK_q;
        quit.key.keysym.mod = KMOD_LCTRL;
        SDL_PushEvent(&quit);
        Invoke([] { Application::Quit(); }, 2.0f);  // whatever happens, the test ends
    }
    void OnApplicationPause(bool paused) override { Out->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override {
        Out->push_back("quit");
        *QuitTime = Time::NowPrecise();
    }
    double* QuitTime = nullptr;
};

TEST_F(SdlLoop, AHiddenOrUnfocusedWindowPausesAndCtrlQQuits) {
    std::vector<std::string> heard;
    double quitTime = 0;
    const int code = Run([&](Journal&) {
        auto* journal = Node::Create("Journal")->AddComponent<PauseJournal>();
        journal->Out = &heard;
        journal->QuitTime = &quitTime;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"pause", "resume", "pause", "resume", "pause", "resume", "quit"}));
    EXPECT_LT(quitTime, 2.0) << "quit by the keys, not by the safety timer";
}

// No display server: the window's opening says so at once, rather than SDL settling on a driver
// that shows nothing while the game waits for ever.
TEST(SdlBackend, WithoutADisplayOpeningFailsAtOnceNamingTheCause) {
    ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt),
        driver("SDL_VIDEODRIVER", std::nullopt);
    SdlBackend backend(SdlOptions{});
    const std::string error = backend.Open();
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
