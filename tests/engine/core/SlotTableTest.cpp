/*
 * Exercises a table whose entries are reached by slot number and generation together. Acquire
 * hands out a slot, and Find returns its entry only while the generation read after that Acquire
 * is still current. Release ends the pairing, so a reused slot number comes back with a different
 * generation.
 */
#include "engine/core/SlotTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SlotTable;

TEST(SlotTableTest, AReleasedSlotIsReusedOnlyUnderANewGeneration) {
    SlotTable<std::string> table;
    const uint32_t first = table.Acquire();
    const uint32_t generation = table.Generation(first);
    table[first] = "first";
    ASSERT_NE(table.Find(first, generation), nullptr);
    EXPECT_EQ(*table.Find(first, generation), "first");

    table.Release(first);
    EXPECT_EQ(table.Find(first, generation), nullptr);
    EXPECT_FALSE(table.InUse(first));

    const uint32_t second = table.Acquire();
    EXPECT_EQ(second, first);
    EXPECT_NE(table.Generation(second), generation);
    EXPECT_EQ(table.Find(second, generation), nullptr);  // the old handle never reaches the new user
    EXPECT_NE(table.Find(second, table.Generation(second)), nullptr);
    EXPECT_EQ(table.LiveCount(), 1u);
}

TEST(SlotTableTest, HandlesOutsideTheTableOrEmptyFindNothing) {
    SlotTable<int> table;
    EXPECT_EQ(table.Find(0, 1), nullptr);
    const uint32_t slot = table.Acquire();
    EXPECT_EQ(table.Find(slot, SlotTable<int>::NO_GENERATION), nullptr);
    // The generation here is a live one, so only the slot number can make this lookup fail.
    EXPECT_EQ(table.Find(slot + 100, table.Generation(slot)), nullptr);
    EXPECT_FALSE(table.InUse(slot + 100));
}

TEST(SlotTableTest, EntriesStayPutWhileTheTableGrows) {
    SlotTable<int> table;
    const uint32_t slot = table.Acquire();
    // The pointer is kept across 1000 more Acquire calls; storage that moved its entries while
    // growing would change the address.
    int* address = &table[slot];
    std::vector<uint32_t> more;
    for (int i = 0; i < 1000; ++i) more.push_back(table.Acquire());
    EXPECT_EQ(&table[slot], address);
    EXPECT_EQ(table.Size(), 1001u);
    // Releasing the 1000 extra slots leaves 1 of the 1001 live.
    for (const uint32_t s : more) table.Release(s);
    EXPECT_EQ(table.LiveCount(), 1u);
}

}  // namespace
