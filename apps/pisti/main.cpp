// The desktop game: reads the flags, picks the first scene and runs it in a window, or renders
// it without a display into a PNG (screenshot mode).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DemoScene.h"
#include "engine/app/CommandLine.h"
#include "engine/backends/headless/Headless.h"
#include "engine/backends/sdl/RendererChoice.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneRegistry.h"
#include "game/scenes/Scenes.h"

namespace {

constexpr const char* GAME_FIRST_SCENE = "Init";
constexpr int MAX_SIZE = 8192;

constexpr const char* USAGE =
    "usage: pisti [--demo | --scene NAME] [--screenshot FILE [--after SECONDS]] [--size WxH]\n"
    "             [--renderer software|accelerated] [--data-dir DIR] [--resources DIR] [--seed N]\n";

constexpr const char* HELP =
    "\n"
    "Plays Pisti in a window. Without --demo or --scene it starts at the game's first scene\n"
    "(\"Init\") when the game has registered it, and otherwise at the engine demo.\n"
    "\n"
    "  --demo                 start at the engine demo scene\n"
    "  --scene NAME           start at the scene registered as NAME\n"
    "  --screenshot FILE      no window: run the scene on a virtual clock, then write FILE (PNG)\n"
    "  --after SECONDS        with --screenshot: how long to run first (default 0)\n"
    "  --size WxH             window or picture size in pixels (default 450x800)\n"
    "  --renderer KIND        software or accelerated; by default accelerated only where OpenGL\n"
    "                         runs on a GPU (also the PISTI_RENDERER environment variable)\n"
    "  --bench-startup        print when the first frame is on screen (bench/startup.sh)\n"
    "  --data-dir DIR         keep the user's documents in DIR (or PISTI_DATA_DIR)\n"
    "  --resources DIR        read the packaged resources from DIR (or PISTI_RESOURCES)\n"
    "  --seed N               seed every random decision\n"
    "  --help                 this text\n"
    "\n"
    "Mouse: the finger. Escape: the back key. Closing the window quits.\n";

struct Options {
    bool Help = false;
    bool Demo = false;
    std::optional<std::string> Scene;
    std::optional<std::filesystem::path> Screenshot;
    std::optional<double> After;
    std::optional<engine::Vector2Int> Size;
    std::optional<engine::RendererPreference> Renderer;
    bool BenchStartup = false;
};

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseDimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > MAX_SIZE)
        return std::nullopt;
    return value;
}

std::optional<engine::Vector2Int> ParseSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseDimension(text.substr(0, x));
    const auto height = ParseDimension(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return engine::Vector2Int{*width, *height};
}

// Reads the application's flags (the engine's own are already taken out); an error text when one
// is wrong.
std::string ParseOptions(const std::vector<std::string>& arguments, Options& options) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        std::optional<std::string_view> inlineValue;
        if (const size_t equals = flag.find('=');
            flag.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        const auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size() && !std::string_view(arguments[i + 1]).starts_with("--")) {
                return std::string_view(arguments[++i]);
            }
            return std::nullopt;
        };
        const bool takesValue = flag == "--scene" || flag == "--screenshot" || flag == "--after" ||
                                flag == "--size" || flag == "--renderer";
        if (!takesValue && inlineValue) return std::string(flag) + " takes no value";

        if (flag == "--help" || flag == "-h") {
            options.Help = true;
        } else if (flag == "--demo") {
            options.Demo = true;
        } else if (flag == "--bench-startup") {
            options.BenchStartup = true;
        } else if (!takesValue) {
            return "unknown argument '" + std::string(flag) + "'";
        } else if (const auto text = value(); !text || text->empty()) {
            return std::string(flag) + " needs a value";
        } else if (flag == "--scene") {
            options.Scene = std::string(*text);
        } else if (flag == "--screenshot") {
            options.Screenshot = std::filesystem::path(*text);
        } else if (flag == "--after") {
            options.After = ParseSeconds(*text);
            if (!options.After)
                return "--after expects a number of seconds, not '" + std::string(*text) + "'";
        } else if (flag == "--size") {
            options.Size = ParseSize(*text);
            if (!options.Size) {
                return "--size expects WIDTHxHEIGHT from 1 to " + std::to_string(MAX_SIZE) + ", not '" +
                       std::string(*text) + "'";
            }
        } else {
            options.Renderer = engine::RendererChoice::Parse(*text);
            if (!options.Renderer)
                return "--renderer expects software or accelerated, not '" + std::string(*text) + "'";
        }
    }
    if (options.Demo && options.Scene) return "--demo and --scene both name the first scene; give one";
    if (options.After && !options.Screenshot) return "--after only applies with --screenshot";
    return {};
}

int BadUsage(const std::string& error) {
    std::fprintf(stderr, "pisti: %s\n%s", error.c_str(), USAGE);
    return 2;
}

// Registers every scene with the running engine and names the first one; an error text when the
// flags name a scene that does not exist.
std::string RegisterScenes(const Options& options, std::string& first) {
    demo::RegisterDemoScenes();
    scenes::RegisterScenes();
    first = demo::DEMO_SCENE;
    if (options.Scene) {
        first = *options.Scene;
        if (!engine::Scenes::IsRegistered(first)) return "no scene is registered as '" + first + "'";
    } else if (!options.Demo && engine::Scenes::IsRegistered(GAME_FIRST_SCENE)) {
        first = GAME_FIRST_SCENE;
    }
    return {};
}

// Runs the scene on the headless backend's virtual clock for the given time in fixed frames,
// then paints the picture with SDL's software renderer: no display is involved.
int WriteScreenshot(engine::Headless& app, const std::string& scene, const Options& options) {
    const engine::Vector2Int size = app.ScreenSize();
    if (!engine::Scenes::Load(scene)) return 1;
    app.Step(0);  // first-frame hooks run and the layout is done even for --after 0
    app.Advance(options.After.value_or(0));
    engine::SurfaceRenderer renderer(size);
    if (!renderer.IsValid()) return 1;
    renderer.Paint(app.GetEngine().BuildDrawList());
    if (!renderer.SavePng(*options.Screenshot)) return 1;
    std::printf("%s: %dx%d, scene %s after %.2f s\n", options.Screenshot->string().c_str(), size.X, size.Y,
                scene.c_str(), app.Now());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine commandLine;
    if (std::string error = engine::CommandLine::ParseAndApply(argc, argv, commandLine); !error.empty()) {
        return BadUsage(error);
    }
    Options options;
    if (std::string error = ParseOptions(commandLine.Rest, options); !error.empty()) return BadUsage(error);
    if (options.Help) {
        std::printf("%s%s", USAGE, HELP);
        return 0;
    }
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
    if (std::string error = RegisterScenes(options, scene); !error.empty()) return BadUsage(error);
    if (std::string error = backend.Open(); !error.empty()) {
        std::fprintf(stderr, "pisti: %s\n", error.c_str());
        return 1;
    }
    if (!engine::Scenes::Load(scene)) return 1;
    return backend.Run();
}
