// What painting a whole match costs on the desktop's software renderer, with no display: simulated
// matches through the real game scene (the random user, as pisti-sim plays them), every frame's
// draw list painted into a memory surface the size of the window, as the desktop window paints it.
// The same seed plays the same matches, so two builds can be compared figure for figure; the
// window's own cost (presenting, events) is left out.
//
//   bench_paint [--matches N] [--seed S] [WxH...]   (default 2 matches, seed 1, 450x800 and
//                                                   1080x1920)
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/pisti-sim/MatchSimulator.h"
#include "bench/table/BenchSupport.h"
#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/log/Log.h"

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Arguments arguments(argc, argv);
    bench::DataFolder data(arguments.Text("--data-dir"));
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::vector<engine::Vector2Int> sizes;
    for (int i = 1; i < argc; ++i) {
        int w = 0, h = 0;
        if (std::sscanf(argv[i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) sizes.push_back({w, h});
    }
    if (sizes.empty()) sizes = {{450, 800}, {1080, 1920}};

    std::printf("%-11s %8s %8s %11s %12s %14s %14s\n", "window", "matches", "frames", "repainted", "paint ms",
                "us per frame", "k px repainted");
    for (const engine::Vector2Int size : sizes) {
        engine::SurfaceRenderer renderer(size);
        if (!renderer.IsValid()) return 1;
        long frames = 0, repainted = 0;
        long long pixels = 0;
        double seconds = 0;
        sim::SimOptions options;
        options.Matches = arguments.Int("--matches", 2);
        options.Seed = static_cast<uint64_t>(arguments.Int("--seed", 1));
        options.ScreenSize = size;
        options.Present = [&](const engine::DrawList& list) {
            const double start = ThreadSeconds();
            renderer.Paint(list);
            seconds += ThreadSeconds() - start;
            ++frames;
            const long long painted = renderer.Painter().RepaintedPixels();
            if (painted > 0) ++repainted, pixels += painted;
        };
        sim::MatchSimulator simulator(options, nullptr);
        const sim::SimSummary summary = simulator.Run();
        if (!summary.Error.empty()) {
            std::fprintf(stderr, "%s\n", summary.Error.c_str());
            return 1;
        }
        std::printf("%-11s %8d %8ld %11ld %12.1f %14.1f %14.1f\n",
                    (std::to_string(size.X) + "x" + std::to_string(size.Y)).c_str(), summary.Matches, frames,
                    repainted, seconds * 1e3, frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0.0,
                    repainted > 0 ? static_cast<double>(pixels) / 1e3 / static_cast<double>(repainted) : 0.0);
    }
    return 0;
}
