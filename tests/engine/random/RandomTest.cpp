/*
 * Checks the seeded generator: equal seeds repeat their draws, integer ranges leave out the upper
 * end while float ranges may reach it, and UUIDs carry their version and variant bits. Each test
 * seeds its own Random with a fixed number, so the draws are the same in every run and even the
 * statistical checks can't fail by chance.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <map>
#include <set>

#include "engine/random/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<uint64_t> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextU64());
        EXPECT_EQ(first.back(), b.NextU64());
    }
    bool differs = false;
    for (int i = 0; i < 100; ++i) differs |= c.NextU64() != first[static_cast<size_t>(i)];
    EXPECT_TRUE(differs);

    // Seeding again starts the sequence over, whatever was drawn before.
    a.Seed(42);
    EXPECT_EQ(a.SeedValue(), 42u);
    EXPECT_EQ(a.Range(0, 1000), Random(42).Range(0, 1000));
    // The fresh generator draws the range first, as a did above, so that both stand at the same
    // point of the sequence.
    EXPECT_EQ(a.NewUuid(), [] {
        Random r(42);
        r.Range(0, 1000);
        return r.NewUuid();
    }());
}

TEST(Random, IntegerRangeIsHalfOpen) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // From -3 to 3 there are seven values, and each must have come up.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 2000; ++i) {
        // The width of this range is 2^32 - 1, too large for an int.
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
    EXPECT_EQ(random.Range(5, 6), 5);
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, IntegersAreUniform) {
    Random random(2024);
    std::map<int, int> counts;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 6)];
    // Chi-square with 5 degrees of freedom; 20.5 is the 0.1 % critical value.
    double chiSquare = 0;
    // Each value is expected 10000 times; a count off by 100 adds 100 * 100 / 10000 = 1 to the
    // sum.
    for (const auto& [value, count] : counts) {
        const double expected = draws / 6.0;
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    // A value never drawn has no entry in the map and adds nothing to the sum, so it needs this
    // check.
    EXPECT_EQ(counts.size(), 6u);
    EXPECT_LT(chiSquare, 20.5);
}

TEST(Random, FloatsStayWithinTheirBounds) {
    Random random(99);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        sum += value;
        const float ranged = random.Range(-2.5f, 7.5f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 7.5f);
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    // The width max - min overflows to infinity in float, so the result must be reached without
    // it.
    const float wide = random.Range(-FLT_MAX, FLT_MAX);
    EXPECT_TRUE(wide >= -FLT_MAX && wide <= FLT_MAX);
}

// This seed's first draw is the generator's largest, so the float range hits its upper end.
// Interpolating as min + (max - min) * 1 rounds above max for these bounds.
TEST(Random, FloatRangeNeverRoundsPastItsUpperEnd) {
    const uint64_t LARGEST_FIRST_DRAW = 8280086;
    Random random(LARGEST_FIRST_DRAW);
    EXPECT_EQ(random.Range(-82.9911575f, 65.9206696f), 65.9206696f);
    // The draw above moved the sequence on; seeding again makes the next draw the largest once
    // more.
    random.Seed(LARGEST_FIRST_DRAW);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 1.0f);
}

TEST(Random, UuidsAreVersionFour) {
    Random random(5);
    std::set<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        const Uuid uuid = random.NewUuid();
        EXPECT_EQ(uuid.Bytes[6] >> 4, 4);
        EXPECT_EQ(uuid.Bytes[8] >> 6, 2);
        const std::string text = uuid.ToString();
        ASSERT_EQ(text.size(), 36u);
        for (size_t c = 0; c < text.size(); ++c) {
            if (c == 8 || c == 13 || c == 18 || c == 23) {
                EXPECT_EQ(text[c], '-');
            } else {
                EXPECT_TRUE((text[c] >= '0' && text[c] <= '9') || (text[c] >= 'a' && text[c] <= 'f')) << text;
            }
        }
        EXPECT_EQ(text[14], '4');
        // Character 19 is the upper digit of byte 8, whose top bits are 10, which leaves only 8,
        // 9, a and b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 200u);
}

}  // namespace
}  // namespace engine
