// Simulated matches per second through the real game scene, in fast mode on one core: the
// simulator boots the application, plays whole matches to the end score by pressing the user's
// cards through the engine's input, and starts every next match in a fresh game scene.
//
//   bench_matches [--matches N] [--seed S] [--data-dir DIR]
//
// Every match ends with the score document saved, as in the game. In the benchmark's own
// temporary folder the writes skip the disk flushes; a folder given with --data-dir is written
// durably, as the game writes, so the flush's cost can be seen there.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/pisti-sim/MatchSimulator.h"
#include "bench/table/BenchSupport.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    bench::Arguments arguments(argc, argv);
    const int matches = arguments.Int("--matches", 2000);
    const uint64_t seed = static_cast<uint64_t>(arguments.Int("--seed", 1));
    bench::DataFolder data(arguments.Text("--data-dir"));
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

    for (const auto strategy : {sim::UserStrategy::Random, sim::UserStrategy::Greedy}) {
        sim::SimOptions options;
        options.Matches = matches;
        options.Seed = seed;
        options.User = strategy;
        sim::MatchSimulator simulator(options, nullptr);
        const sim::SimSummary summary = simulator.Run();
        if (!summary.Error.empty()) {
            std::fprintf(stderr, "bench_matches: %s\n", summary.Error.c_str());
            return 1;
        }
        std::printf("%-6s user: %d matches (%d rounds) in %.3f s: %.1f matches/s, %.1f rounds/s, %llu frames/match\n",
                    strategy == sim::UserStrategy::Random ? "random" : "greedy", summary.Matches, summary.Rounds,
                    summary.WallSeconds, summary.MatchesPerSecond(), summary.Rounds / summary.WallSeconds,
                    static_cast<unsigned long long>(simulator.App().GetEngine().FrameCount() / summary.Matches));
    }
    std::printf("data folder: %s\n", data.Describe().c_str());
    return 0;
}
