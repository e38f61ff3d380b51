#include "engine/backends/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/app/AppIdentity.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool EnvIs(const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set && Lower(set) == value;
}

// A GPU that Mesa can render with has a DRM render node; display-only devices (the firmware
// framebuffer, virtual VGA) have a "card" node but no render node, and leave Mesa on llvmpipe.
// NVIDIA's own driver has its device nodes instead.
bool HasGpuDeviceNode() {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return fs::exists("/dev/nvidia0", ec) || fs::exists("/dev/nvidiactl", ec);
#else
    return true;  // other systems are asked through the renderer string alone
#endif
}

}  // namespace

std::optional<RendererPreference> RendererChoice::Parse(std::string_view text) {
    const std::string value = Lower(text);
    if (value == "software") return RendererPreference::Software;
    if (value == "accelerated") return RendererPreference::Accelerated;
    if (value == "auto" || value == "automatic") return RendererPreference::Automatic;
    return std::nullopt;
}

std::string_view RendererChoice::Name(RendererPreference preference) {
    switch (preference) {
        case RendererPreference::Software:
            return "software";
        case RendererPreference::Accelerated:
            return "accelerated";
        case RendererPreference::Automatic:
            break;
    }
    return "auto";
}

RendererPreference RendererChoice::Resolve(std::optional<RendererPreference> flag) {
    if (flag) return *flag;
    const std::optional<std::string> env = AppIdentity::Environment(ENV_RENDERER);
    if (!env) return RendererPreference::Automatic;
    if (auto parsed = Parse(*env)) return *parsed;
    Log::Warning("{0}={1} is not software, accelerated or auto; choosing automatically",
                 AppIdentity::EnvironmentName(ENV_RENDERER), *env);
    return RendererPreference::Automatic;
}

bool RendererChoice::IsCpuRasteriser(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 4> CPU_RASTERISERS = {"llvmpipe", "softpipe", "swrast",
                                                                        "software rasterizer"};
    const std::string name = Lower(glRenderer);
    return std::any_of(CPU_RASTERISERS.begin(), CPU_RASTERISERS.end(),
                       [&](std::string_view cpu) { return name.find(cpu) != std::string::npos; });
}

bool RendererChoice::MayHaveGpu() {
    if (EnvIs("LIBGL_ALWAYS_SOFTWARE", "1") || EnvIs("LIBGL_ALWAYS_SOFTWARE", "true")) return false;
    // These video drivers draw into memory; whatever OpenGL they offer is a CPU one.
    if (EnvIs("SDL_VIDEODRIVER", "dummy") || EnvIs("SDL_VIDEODRIVER", "offscreen")) return false;
    return HasGpuDeviceNode();
}

}  // namespace engine
