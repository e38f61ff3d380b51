// Choosing between SDL's software and accelerated renderers.
#include "engine/backends/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/engine/support/TestSupport.h"

namespace engine::test {
namespace {

// Goes from single values to the combined decision: flag words are parsed, driver names are sorted
// into CPU and GPU, then a flag, the environment and the fallback are resolved in order of
// precedence. The last test changes process-wide variables, so its cases depend on the scopes
// around them.
TEST(RendererChoice, ParsesTheFlagValues) {
    EXPECT_EQ(RendererChoice::Parse("software"), RendererPreference::Software);
    EXPECT_EQ(RendererChoice::Parse("Accelerated"), RendererPreference::Accelerated);
    EXPECT_EQ(RendererChoice::Parse("auto"), RendererPreference::Automatic);
    // An unknown word and an empty one give no value, which differs from an explicit "auto".
    EXPECT_EQ(RendererChoice::Parse("gpu"), std::nullopt);
    EXPECT_EQ(RendererChoice::Parse(""), std::nullopt);
}

TEST(RendererChoice, RecognisesCpuRasterisers) {
    EXPECT_TRUE(RendererChoice::IsCpuRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(RendererChoice::IsCpuRasteriser("softpipe"));
    EXPECT_TRUE(RendererChoice::IsCpuRasteriser("Mesa X11 swrast"));
    EXPECT_TRUE(RendererChoice::IsCpuRasteriser("Software Rasterizer"));
    EXPECT_FALSE(RendererChoice::IsCpuRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(RendererChoice::IsCpuRasteriser("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    // This name mentions LLVM just as the llvmpipe one does, so that word alone cannot mark a CPU
    // rasteriser.
    EXPECT_FALSE(RendererChoice::IsCpuRasteriser("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
}

TEST(RendererChoice, FlagWinsOverTheEnvironmentWhichWinsOverTheGuess) {
    {
        ScopedEnv env("PISTI_RENDERER", "software");
        EXPECT_EQ(RendererChoice::Resolve(RendererPreference::Accelerated), RendererPreference::Accelerated);
        EXPECT_EQ(RendererChoice::Resolve(std::nullopt), RendererPreference::Software);
    }
    {
        ScopedEnv env("PISTI_RENDERER", "sideways");
        // The capture must exist before the call to count its warning; the unknown word then falls
        // back to Automatic.
        LogCapture log;
        EXPECT_EQ(RendererChoice::Resolve(std::nullopt), RendererPreference::Automatic);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
    ScopedEnv env("PISTI_RENDERER", std::nullopt);
    EXPECT_EQ(RendererChoice::Resolve(std::nullopt), RendererPreference::Automatic);
    // Mesa reads this variable as a request for software rendering, so no GPU is expected whatever
    // the hardware.
    ScopedEnv software("LIBGL_ALWAYS_SOFTWARE", "1");
    EXPECT_FALSE(RendererChoice::MayHaveGpu());
}

}  // namespace
}  // namespace engine::test
