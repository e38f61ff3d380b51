// The desktop game: hands the game's identity to the engine, reads the flags, picks the first
// scene and runs it in a window, or renders it without a display into a PNG (screenshot mode).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ControlsScene.h"
#include "DemoScene.h"
#include "engine/app/AppIdentity.h"
#include "engine/app/CommandLine.h"
#include "engine/app/ScreenshotTime.h"
#include "engine/backends/headless/Headless.h"
#include "engine/backends/sdl/RendererChoice.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneRegistry.h"
#include "game/app/GameIdentity.h"
#include "game/data/DataManagers.h"
#include "game/scenes/PopupPreview.h"
#include "game/scenes/Scenes.h"

namespace {

constexpr const char* PROGRAM = "pisti";
constexpr const char* GAME_FIRST_SCENE = "Init";
// The largest width or height --size accepts, in pixels.
constexpr int MAX_SIZE = 8192;

constexpr const char* DESCRIPTION =
    "Plays Pisti in a window. Without --demo or --scene it starts at the game's first scene\n"
    "(\"Init\") when the game has registered it, and otherwise at the engine demo.";
constexpr const char* FOOTER =
    "Mouse: the finger. Left/Right choose a card, Enter or Space plays it. Escape: the back key;\n"
    "on a popup Enter accepts and Escape cancels. Closing the window quits.";

// The flags after parsing. An empty optional means the flag was not given, and the code that uses
// it picks the default. After, Size and Renderer are not bound to flags directly: Run converts
// them from FlagTexts.
struct Options {
    bool Demo = false;
    std::optional<std::string> Scene;
    std::optional<std::string> Popup;
    std::optional<std::filesystem::path> Screenshot;
    std::optional<double> After;
    std::optional<engine::Vector2Int> Size;
    std::optional<engine::RendererPreference> Renderer;
    bool BenchStartup = false;
};

// Accepts a finite number of zero or more that fills the whole text: "1.5" gives 1.5, while "",
// "1.5s" and "-1" give nothing. The finite test is needed because from_chars also reads "inf" and
// "nan". There is no upper limit here; Run applies that afterwards.
std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

// A number too big for an int comes back as an error from from_chars and is refused like 0 or
// 8193, so it cannot wrap into the range.
std::optional<int> ParseDimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > MAX_SIZE)
        return std::nullopt;
    return value;
}

// Splits at the first x of either case, and each side must be a whole dimension: "450x800" gives
// 450 and 800, "x800" fails on its empty width, and "450x800x2" fails because "800x2" is not a
// number.
std::optional<engine::Vector2Int> ParseSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseDimension(text.substr(0, x));
    const auto height = ParseDimension(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return engine::Vector2Int{*width, *height};
}

// Declares the game's own flags; the texts are kept in strings and read once the line is parsed.
struct FlagTexts {
    std::optional<std::string> After;
    std::optional<std::string> Size;
    std::optional<std::string> Renderer;
};

// The flags keep references to options and texts, so both must outlive the parse. Each check
// returns an empty string to accept a text and the complaint to refuse it, and uses the same
// parser that Run later calls, so the two cannot disagree.
void AddFlags(CLI::App& flags, Options& options, FlagTexts& texts) {
    using engine::CommandLine;
    CLI::Option* demo =
        flags.add_flag("--demo", options.Demo, "start at the engine demo scene (default off)");
    CLI::Option* scene =
        flags
            .add_option("--scene", options.Scene, "start at the scene registered as NAME (default: \"Init\")")
            ->type_name("NAME")
            ->excludes(demo);
    // Because --popup needs --scene, later code may read options.Scene without a test whenever
    // options.Popup is set.
    flags
        .add_option(
            "--popup", options.Popup,
            "with --scene: open the popup named POPUP once the scene is up, as a player first sees it "
            "(one of " +
                scenes::PopupPreview::FillableNames() + "; default: none)")
        ->type_name("POPUP")
        ->needs(scene)
        ->check(CommandLine::Check([](const std::string& text) {
            return scenes::PopupPreview::CanFill(text)
                       ? std::string()
                       : "expects one of " + scenes::PopupPreview::FillableNames() + ", not '" + text + "'";
        }));
    CLI::Option* screenshot =
        flags
            .add_option(
                "--screenshot", options.Screenshot,
                "no window: run the scene on a virtual clock, then write FILE (PNG) (default: a window)")
            ->type_name("FILE");
    flags
        .add_option("--after", texts.After,
                    "with --screenshot: how many seconds to run first, up to an hour (default 0)")
        ->type_name("SECONDS")
        ->needs(screenshot)
        ->check(CommandLine::Check([](const std::string& text) {
            return ParseSeconds(text) ? std::string() : "expects a number of seconds, not '" + text + "'";
        }));
    flags.add_option("--size", texts.Size, "window or picture size in pixels (default 450x800)")
        ->type_name("WxH")
        ->check(CommandLine::Check([](const std::string& text) {
            return ParseSize(text) ? std::string()
                                   : "expects WIDTHxHEIGHT from 1 to " + std::to_string(MAX_SIZE) +
                                         ", not '" + text + "'";
        }));
    flags
        .add_option("--renderer", texts.Renderer,
                    "software or accelerated (default: $" +
                        engine::AppIdentity::EnvironmentName(engine::RendererChoice::ENV_RENDERER) +
                        ", else accelerated only where OpenGL runs on a GPU)")
        ->type_name("KIND")
        ->check(CommandLine::Check([](const std::string& text) {
            return engine::RendererChoice::Parse(text)
                       ? std::string()
                       : "expects software or accelerated, not '" + text + "'";
        }));
    flags.add_flag("--bench-startup", options.BenchStartup,
                   "print when the first frame is on screen (bench/startup.sh; default off)");
    // CLI11 would otherwise let a flag carry a value that overrides it, as in --demo=false.
    for (CLI::Option* flag : {demo, flags.get_option("--bench-startup")}) flag->disable_flag_override();
    flags.footer(FOOTER);
}

// Prints the error and returns the exit code for wrong usage, so a caller can report and leave in
// one statement. Failures while running return 1 instead.
int BadUsage(const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
    return engine::CommandLine::USAGE_ERROR;
}

// Registers every scene with the running engine and names the first one; an error text when the
// flags name a scene that does not exist.
std::string RegisterScenes(const Options& options, std::string& first) {
    // Registration comes first because the choice below asks the registry which names exist.
    demo::RegisterDemoScenes();
    demo::RegisterControlsScene();
    scenes::RegisterScenes();
    // The fallback. A name from --scene replaces it, and without either flag the game's own first
    // scene does, provided it is registered; --demo keeps it.
    first = demo::DEMO_SCENE;
    if (options.Scene) {
        first = *options.Scene;
        if (!engine::Scenes::IsRegistered(first)) return "no scene is registered as '" + first + "'";
    } else if (!options.Demo && engine::Scenes::IsRegistered(GAME_FIRST_SCENE)) {
        first = GAME_FIRST_SCENE;
    }
    return {};
}

// Loads the first scene, which loads the game's data: false, after saying why, when the scene or
// a packaged document the game cannot play without is missing.
bool LoadFirstScene(const std::string& scene) {
    if (!engine::Scenes::Load(scene)) return false;
    if (std::optional<std::string> missing = DataManagers::Instance().MissingRequired()) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, missing->c_str());
        return false;
    }
    return true;
}

// Runs the scene on the headless backend's virtual clock for the given time in fixed frames,
// then paints the picture with SDL's software renderer: no display is involved.
int WriteScreenshot(engine::Headless& app, const std::string& scene, const Options& options) {
    const engine::Vector2Int size = app.ScreenSize();
    if (!LoadFirstScene(scene)) return 1;
    // Asked for before the clock moves, so the popup has the whole run in which to open.
    if (options.Popup) scenes::PopupPreview::OpenWhenReady(*options.Scene, *options.Popup);
    app.Step(0);  // first-frame hooks run and the layout is done even for --after 0
    app.Advance(options.After.value_or(0));
    // Judged only after the full time has run. A popup that is not up by then fails the command
    // and no picture is written, so --after must leave it enough time to open.
    if (options.Popup && scenes::PopupPreview::LastOutcome() != scenes::PopupPreview::Outcome::Shown) {
        std::fprintf(stderr, "%s: the popup %s did not open on scene %s within %.2f s\n", PROGRAM,
                     options.Popup->c_str(), options.Scene->c_str(), app.Now());
        return 1;
    }
    // Made with the size the scene was laid out for, so the picture matches the layout.
    engine::SurfaceRenderer renderer(size);
    if (!renderer.IsValid()) return 1;
    renderer.Paint(app.GetEngine().BuildDrawList());
    if (!renderer.SavePng(*options.Screenshot)) return 1;
    std::printf("%s: %dx%d, scene %s after %.2f s\n", options.Screenshot->string().c_str(), size.X, size.Y,
                scene.c_str(), app.Now());
    return 0;
}

// Both ways of running share the flags and the resource root, then part at --screenshot. In each
// the backend object is created before the scenes are registered, because they register with a
// running engine.
int Run(int argc, char** argv) {
    // Set before AddFlags, which asks AppIdentity for the name of the renderer's environment
    // variable to put in the help text.
    engine::AppIdentity::Set(GameIdentity::For(PROGRAM));
    engine::CommandLine commandLine(PROGRAM, DESCRIPTION);
    Options options;
    FlagTexts texts;
    AddFlags(commandLine.Flags(), options, texts);
    // A value here means the program is to end now with that code; without one the run goes on.
    if (const auto exitCode = commandLine.ParseAndApply(argc, argv)) return *exitCode;
    // The checks accepted these texts, so they parse.
    if (texts.After) {
        options.After = ParseSeconds(*texts.After);
        // The upper limit is checked here and not by the flag's own check, which only asks for a
        // valid number of seconds.
        if (const auto error = engine::ScreenshotTime::Check(*options.After))
            return commandLine.Refuse(*error);
    }
    if (texts.Size) options.Size = ParseSize(*texts.Size);
    if (texts.Renderer) options.Renderer = engine::RendererChoice::Parse(*texts.Renderer);
    // A root that is already set is kept; the search from the program's path is only the fallback.
    if (engine::Resources::Root().empty()) {
        engine::Resources::SetRoot(engine::Resources::FindDefaultRoot(std::filesystem::path(argv[0])));
    }

    const engine::Vector2Int size = options.Size.value_or(engine::Vector2Int{450, 800});
    if (options.Screenshot) {
        engine::Headless app(size);
        std::string scene;
        if (std::string error = RegisterScenes(options, scene); !error.empty()) return BadUsage(error);
        return WriteScreenshot(app, scene, options);
    }

    engine::SdlOptions sdl;
    sdl.WindowSize = size;
    sdl.Renderer = options.Renderer;
    sdl.ReportFirstFrame = options.BenchStartup;
    engine::SdlBackend backend(sdl);
    std::string scene;
    // Comes before Open, so a wrong scene name is reported without a window appearing.
    if (std::string error = RegisterScenes(options, scene); !error.empty()) return BadUsage(error);
    if (std::string error = backend.Open(); !error.empty()) {
        std::fprintf(stderr, "pisti: %s\n", error.c_str());
        return 1;
    }
    // The scene is loaded only once the window has opened, so a failed Open returns before any
    // game data is read.
    if (!LoadFirstScene(scene)) return 1;
    // Unlike in screenshot mode, the outcome is not looked at here: the window runs on whether or
    // not the popup opens.
    if (options.Popup) scenes::PopupPreview::OpenWhenReady(*options.Scene, *options.Popup);
    return backend.Run();
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunMain(PROGRAM, Run, argc, argv);
}
