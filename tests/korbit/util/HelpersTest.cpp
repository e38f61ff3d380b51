// The shared helpers: percent of a range, colours from catalogue channels, enumerations by
// number and name, numbers in the user's locale, and emptying a node.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <locale>
#include <stdexcept>

#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "korbit/util/NColor.h"
#include "korbit/util/NExtensions.h"
#include "korbit/util/NMath.h"
#include "tests/engine/support/TestSupport.h"

// An enumeration with no value 0 and a gap, as several of the game's are.
enum class Suit : int32_t { Club = 1, Diamond = 2, Heart = 5 };
constexpr std::array<NEnumEntry<Suit>, 3> EnumEntries(Suit) {
    return {{{Suit::Club, "Club"}, {Suit::Diamond, "Diamond"}, {Suit::Heart, "Heart"}}};
}

namespace {

using korbit::util::NColor;
using korbit::util::NMath;

TEST(NMath, PercentIsTheDistanceFromTheMinimumClampedToTheRange) {
    struct Case {
        int Value, Min, Max, Percent;
    };
    const Case cases[] = {
        {150, 100, 200, 50},
        {250, 100, 200, 100},
        {50, 100, 200, 50},  // either side of the minimum
        {0, 0, 0, 100},
        {100, 100, 200, 0},
        {199, 100, 200, 99},  // truncated, not rounded
        {5, 5, 5, 100},
        {7, 5, 5, 100},  // an empty range is complete
        {3, 0, 10, 30},
        {0, 10, 0, 0},  // a reversed range stays at 0
        {INT_MAX, INT_MIN, INT_MAX, 100},
        {0, INT_MIN, INT_MAX, 50},  // no overflow at the ends
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NMath::GetPercentByMaxAndMin(c.Value, c.Min, c.Max), c.Percent)
            << c.Value << " in " << c.Min << ".." << c.Max;
    }
}

TEST(NColor, ChannelsAreScaledAndAlphaIsKeptOrReplaced) {
    const engine::Color felt = NColor::RGBToColor(23, 165, 80, 255);
    EXPECT_NEAR(felt.R, 0.0902f, 1e-4f);
    EXPECT_NEAR(felt.G, 0.6471f, 1e-4f);
    EXPECT_NEAR(felt.B, 0.3137f, 1e-4f);
    EXPECT_EQ(felt.A, 255);  // alpha is not divided
    const engine::Color faded = NColor::SetAlpha(felt, 0.75f);
    EXPECT_EQ(faded.A, 0.75f);
    EXPECT_EQ(faded.R, felt.R);
    EXPECT_EQ(faded.B, felt.B);
}

TEST(NExtensions, EnumerationsByNumberAndByName) {
    EXPECT_EQ(NExtensions::ToInt(Suit::Heart), 5);
    EXPECT_EQ(NExtensions::ToEnum<Suit>("Diamond"), Suit::Diamond);
    for (const char* unknown : {"", "diamond", "Spade", "2", "Diamond "}) {
        EXPECT_EQ(NExtensions::ToEnum<Suit>(unknown), std::nullopt) << unknown;
    }
    EXPECT_EQ(NExtensions::Next(Suit::Club), Suit::Diamond);
    EXPECT_EQ(NExtensions::Next(Suit::Diamond), Suit::Heart);  // across the gap in the numbers
    EXPECT_EQ(NExtensions::Next(Suit::Heart), Suit::Club);     // wraps
    EXPECT_EQ(NExtensions::Next(static_cast<Suit>(3)), Suit::Club);
}

TEST(NExtensions, ToFormatGroupsDigitsTheWayTheUserLocaleDoes) {
    {
        engine::test::ScopedEnv all("LC_ALL", "C");
        EXPECT_EQ(NExtensions::ToFormat(0), "0");
        EXPECT_EQ(NExtensions::ToFormat(1234567), "1234567");
    }
    try {
        std::locale probe("en_US.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no English locale installed";
    }
    engine::test::ScopedEnv all("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(NExtensions::ToFormat(1234567), "1,234,567");
    EXPECT_EQ(NExtensions::ToFormat(0), "0");
}

TEST(NExtensions, ClearDestroysEveryChildAtTheEndOfTheFrame) {
    engine::Headless app;
    engine::Node* list = engine::Node::Create("List");
    const engine::Ref<engine::Node> a = list->CreateChild("A");
    const engine::Ref<engine::Node> grandchild = a->CreateChild("Inner");
    list->CreateChild("B");
    EXPECT_EQ(NExtensions::Clear(list), list);
    EXPECT_EQ(list->ChildCount(), 2u);  // still there until the frame ends
    EXPECT_TRUE(a->IsDestroying());
    app.Step();
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(NExtensions::Clear(list), list);  // an empty node, and a second clear, are harmless
    EXPECT_EQ(NExtensions::Clear(nullptr), nullptr);
}

}  // namespace
