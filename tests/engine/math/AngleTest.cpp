// Angle wrapping: the remainder by a whole turn skips the division for angles within a turn, and
// must give what std::fmod gives, bit for bit, on both sides of that shortcut.
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::testing {
namespace {

TEST(AngleTest, TurnRemainderIsFmodBitForBit) {
    const float below = std::nextafter(360.0f, 0.0f);
    for (const float degrees :
         {0.0f, -0.0f, 1e-30f, 90.0f, -179.5f, below, -below, 360.0f, -360.0f,
          std::nextafter(360.0f, 1000.0f), 720.25f, -1085.0f, 1e9f, std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        const float expected = std::fmod(degrees, 360.0f);
        EXPECT_EQ(std::bit_cast<uint32_t>(math::TurnRemainder(degrees)), std::bit_cast<uint32_t>(expected))
            << degrees;
    }
}

TEST(AngleTest, WrapAndNormalizeBringAnglesIntoTheirRanges) {
    struct Case {
        float Degrees, Wrapped, Normalized;
    };
    for (const Case c :
         {Case{0, 0, 0}, Case{180, 180, 180}, Case{-180, 180, 180}, Case{270, -90, 270}, Case{-90, -90, 270},
          Case{360, 0, 0}, Case{-360, 0, 0}, Case{725, 5, 5}, Case{-725, -5, 355}}) {
        EXPECT_EQ(math::WrapAngle(c.Degrees), c.Wrapped) << c.Degrees;
        EXPECT_EQ(math::NormalizeAngle(c.Degrees), c.Normalized) << c.Degrees;
    }
}

}  // namespace
}  // namespace engine::testing
