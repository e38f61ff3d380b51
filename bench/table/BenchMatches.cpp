// Simulated matches per second through the real game scene, in fast mode on one core: the
// simulator boots the application, plays whole matches to the end score by pressing the user's
// cards through the engine's input, and starts every next match in a fresh game scene.
//
//   bench_matches [--matches N] [--seed S] [--data-dir DIR]
//
// It also counts the heap allocations of the steady state. Every match ends with the score
// document saved, as in the game. In the benchmark's own temporary folder the writes skip the
// disk flushes; a folder given with --data-dir is written durably, as the game writes, so the
// flush's cost can be seen there.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/pisti-sim/MatchSimulator.h"
#include "bench/data/AllocationCounter.h"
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
        // Heap allocations over the matches after the first (the start-up and the first scene
        // load are not the steady state), per match and per card played.
        uint64_t allocationsAtFirstEnd = 0;
        long long playsAfterFirst = 0;
        int finished = 0;
        simulator.OnMatchFinished = [&](const sim::MatchRecord& match) {
            if (++finished == 1) {
                allocationsAtFirstEnd = bench::AllocationCount();
                return;
            }
            for (const sim::RoundRecord& round : match.Rounds) playsAfterFirst += round.PlayedCards;
        };
        const sim::SimSummary summary = simulator.Run();
        const uint64_t steadyAllocations = bench::AllocationCount() - allocationsAtFirstEnd;
        if (!summary.Error.empty()) {
            std::fprintf(stderr, "bench_matches: %s\n", summary.Error.c_str());
            return 1;
        }
        std::printf(
            "%-6s user: %d matches (%d rounds) in %.3f s: %.1f matches/s, %.1f rounds/s, %llu frames/match\n",
            strategy == sim::UserStrategy::Random ? "random" : "greedy", summary.Matches, summary.Rounds,
            summary.WallSeconds, summary.MatchesPerSecond(), summary.Rounds / summary.WallSeconds,
            static_cast<unsigned long long>(simulator.App().GetEngine().FrameCount() / summary.Matches));
        if (finished > 1 && playsAfterFirst > 0) {
            std::printf("       allocations: %.0f per match, %.1f per card played\n",
                        static_cast<double>(steadyAllocations) / (finished - 1),
                        static_cast<double>(steadyAllocations) / static_cast<double>(playsAfterFirst));
        }
    }
    std::printf("data folder: %s\n", data.Describe().c_str());
    return 0;
}
