// The simulator played from the start: the splash, the start menu's start button, and each
// match left by "Home" or "Play Again" as the seed chooses; the same seed plays the same run.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/pisti-sim/MatchSimulator.h"
#include "engine/log/Log.h"
#include "tests/support/StorageScopes.h"

namespace {

struct FlowRun {
    sim::SimSummary Summary;
    std::string Trace;
};

FlowRun FromStart(uint64_t seed) {
    testing_support::PersistentScope persistent;
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    sim::SimOptions options;
    options.Matches = 12;
    options.Seed = seed;
    options.EndScore = 15;
    options.FromStart = true;
    std::ostringstream trace;
    FlowRun run;
    {
        sim::MatchSimulator simulator(options, &trace);
        run.Summary = simulator.Run();
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    run.Trace = trace.str();
    return run;
}

TEST(FromStart, GoesHomeAndPlaysAgainAndTheSameSeedPlaysTheSameRun) {
    const FlowRun first = FromStart(7);
    ASSERT_EQ(first.Summary.Error, "");
    EXPECT_EQ(first.Summary.Matches, 12);
    // Every match but the last is left one way or the other; a match after "Home" can only have
    // begun from the start menu's button.
    EXPECT_EQ(first.Summary.HomeChoices + first.Summary.PlayAgainChoices, 11);
    EXPECT_GT(first.Summary.HomeChoices, 0);
    EXPECT_GT(first.Summary.PlayAgainChoices, 0);

    const FlowRun second = FromStart(7);
    EXPECT_EQ(second.Summary.HomeChoices, first.Summary.HomeChoices);
    EXPECT_EQ(second.Summary.Rounds, first.Summary.Rounds);
    EXPECT_EQ(second.Summary.UserWins, first.Summary.UserWins);
    EXPECT_EQ(second.Summary.Totals, first.Summary.Totals);
    EXPECT_EQ(second.Summary.Pisti, first.Summary.Pisti);
    EXPECT_EQ(second.Trace, first.Trace);

    const FlowRun other = FromStart(8);
    EXPECT_NE(other.Trace, first.Trace);
}

}  // namespace
