/*
 * Checks that end scores from 1 to 10000 are accepted, shown by nullopt, and that values just
 * outside or far beyond are refused with a message naming the option.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/sim/SimLimits.h"

TEST(SimLimits, EndScoresBeyondAnyGameAreRefused) {
    for (const long long ok : {1LL, 51LL, 101LL, 10000LL})
        EXPECT_EQ(sim::SimLimits::CheckEndScore(ok), std::nullopt) << ok;
    for (const long long absurd : {0LL, -5LL, 10001LL, 2147483647LL, std::numeric_limits<long long>::max()}) {
        const auto error = sim::SimLimits::CheckEndScore(absurd);
        ASSERT_TRUE(error) << absurd;
        EXPECT_NE(error->find("--end-score"), std::string::npos);
    }
}
