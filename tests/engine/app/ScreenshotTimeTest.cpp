/*
 * Checks the range of screenshot times: both ends are accepted, and a refusal names the --after
 * flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/ScreenshotTime.h"

namespace engine {
namespace {

TEST(ScreenshotTime, OnlySecondsFromZeroToAnHourAreAccepted) {
    for (const double ok : {0.0, 4.5, ScreenshotTime::MAX_SECONDS})
        EXPECT_EQ(ScreenshotTime::Check(ok), std::nullopt) << ok;
    // NaN needs its own case because every ordered comparison with it is false, so a plain "too
    // small or too large" test would miss it.
    for (const double absurd :
         {1e308, std::ldexp(1.0, 63), ScreenshotTime::MAX_SECONDS + 0.5, -1.0,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const auto error = ScreenshotTime::Check(absurd);
        ASSERT_TRUE(error) << absurd;
        EXPECT_NE(error->find("--after"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
