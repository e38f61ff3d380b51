// A long run in one process: 10,000 simulated matches (by default) through the real game scene.
// It prints the resident memory after a warm-up and at the end, checks that every round made its
// 52 card objects with none left from the round before, that no card object outlives the run,
// and that every match ended.
//
//   bench_soak [--matches N] [--seed S] [--data-dir DIR]
#include <malloc.h>

#include <cstdio>

#include "apps/pisti-sim/MatchSimulator.h"
#include "bench/table/BenchSupport.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    bench::Arguments arguments(argc, argv);
    const int matches = arguments.Int("--matches", 10000);
    const int warmUp = std::min(200, matches / 10);
    bench::DataFolder data(arguments.Text("--data-dir"));
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

    sim::SimOptions options;
    options.Matches = matches;
    options.Seed = static_cast<uint64_t>(arguments.Int("--seed", 1));
    sim::MatchSimulator simulator(options, nullptr);

    long startKb = bench::ResidentKb();
    long peakKb = startKb;
    int finished = 0, rounds = 0, badRounds = 0;
    simulator.OnMatchFinished = [&](const sim::MatchRecord& match) {
        ++finished;
        for (const sim::RoundRecord& round : match.Rounds) {
            ++rounds;
            if (round.LiveCardsAtStart != 52 || round.DealtCards != 52 || !round.Finished) ++badRounds;
        }
        if (!match.Ended) ++badRounds;
        const long now = bench::ResidentKb();
        if (finished == warmUp) startKb = now;
        if (finished > warmUp) peakKb = std::max(peakKb, now);
        if (finished % 2000 == 0) {
            std::printf(
                "  %6d matches: resident %ld kB (anonymous %ld, files %ld), heap in use %zu of %zu kB\n",
                finished, now, bench::StatusKb("RssAnon"), bench::StatusKb("RssFile"),
                mallinfo2().uordblks / 1024, mallinfo2().arena / 1024);
        }
    };
    const sim::SimSummary summary = simulator.Run();
    const long endKb = bench::ResidentKb();
    const size_t heapKb = mallinfo2().uordblks / 1024;
    malloc_trim(0);
    const long trimmedKb = bench::ResidentKb();

    std::printf("matches: %d of %d ended, %d rounds, %d bad rounds\n", finished, matches, rounds, badRounds);
    std::printf(
        "resident memory: %ld kB after %d warm-up matches, %ld kB at the end (peak %ld kB, %+ld kB)\n",
        startKb, warmUp, endKb, peakKb, endKb - startKb);
    std::printf("heap in use at the end: %zu kB; resident after returning free memory: %ld kB\n", heapKb,
                trimmedKb);
    std::printf("card objects alive while the last match's popup shows: %zu\n", Card::LiveCount());
    std::printf("%.1f matches/s; data folder %s\n", summary.MatchesPerSecond(), data.Describe().c_str());
    if (!summary.Error.empty()) std::printf("error: %s\n", summary.Error.c_str());
    return summary.Error.empty() && badRounds == 0 && finished == matches && Card::LiveCount() == 0 ? 0 : 1;
}
