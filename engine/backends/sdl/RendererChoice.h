// Which SDL renderer draws the window. SDL's accelerated renderer pays for OpenGL (start-up time
// and tens of megabytes of driver), which is only worth it with a real GPU: where the only OpenGL
// is a CPU rasteriser (Mesa's llvmpipe, softpipe, swrast) SDL's own software renderer paints the
// same picture faster and in a fraction of the memory. The choice can be forced with the
// --renderer flag or the environment variable <prefix>RENDERER, the prefix being the
// application's (AppIdentity): software | accelerated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererPreference { Automatic, Software, Accelerated };

class RendererChoice {
public:
    // The environment variable's name after the application's prefix.
    static constexpr const char* ENV_RENDERER = "RENDERER";

    // "software", "accelerated" or "auto"; nothing for anything else.
    static std::optional<RendererPreference> Parse(std::string_view text);
    static std::string_view Name(RendererPreference preference);
    // The flag wins over the environment variable; a variable with an unknown value is reported
    // and ignored.
    static RendererPreference Resolve(std::optional<RendererPreference> flag);

    // Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
    static bool IsCpuRasteriser(std::string_view glRenderer);
    // A guess made before any OpenGL is loaded: false when OpenGL can only be a CPU rasteriser
    // here (no GPU device node, software rendering asked of Mesa, or a video driver without
    // OpenGL). True means "worth trying"; the renderer string decides afterwards.
    static bool MayHaveGpu();
};

}  // namespace engine
