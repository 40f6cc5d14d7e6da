/*
 * Checks the key that stands for three value indices regardless of their order, and the set that
 * uses such keys to tell new triples from repeated ones. Insert returns true for a new key and
 * false for one already held, so filling the set with distinct triples exposes any collision.
 */
#include <gtest/gtest.h>

#include "engine/networks/TripleKeySet.h"
#include "engine/values/BaseValueTable.h"

using namespace zorvik;

namespace {

TEST(TripleKey, EverySplitOfThreeValuesGivesOneKey)
{
    const TripleKey key = MakeTripleKey(3, 1, 2);
    // The sorted indices take 16 bits each, the smallest highest: 1, 2 and 3 land at bits 32, 16
    // and 0.
    EXPECT_EQ(key, uint64_t{1} << 32 | uint64_t{2} << 16 | 3u);
    const int orders[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 2, 1}};
    for (const auto& order : orders) {
        EXPECT_EQ(MakeTripleKey(order[0], order[1], order[2]), key) << order[0] << order[1] << order[2];
    }
    // The same two values in different numbers are different networks, so the key must keep how
    // often each occurs.
    EXPECT_NE(MakeTripleKey(1, 1, 2), MakeTripleKey(1, 2, 2));
}

TEST(TripleKeySet, HoldsEveryMultisetOfThreeStandardValuesApart)
{
    TripleKeySet set;
    const int n = BaseValueTable::kSize;
    size_t inserted = 0;
    for (int largest = 0; largest < n; ++largest) {
        for (int middle = 0; middle <= largest; ++middle) {
            for (int smallest = 0; smallest <= middle; ++smallest) {
                // The first triple is 0, 0, 0, whose key is 0 in this layout; the set must hold it
                // like any other key.
                ASSERT_TRUE(set.Insert(MakeTripleKey(smallest, middle, largest)))
                    << smallest << ", " << middle << ", " << largest << " collides with an earlier triple";
                ++inserted;
            }
        }
    }
    // With 217 values this is 217 * 218 * 219 / 6.
    EXPECT_EQ(inserted, 1726669u);
    EXPECT_EQ(set.size(), inserted);
    EXPECT_FALSE(set.Insert(MakeTripleKey(216, 0, 216)));
}

// E192 has 1729 values and a stock list up to 2048: indices of 11 bits must not run into each
// other, neither in the key nor in the set.
TEST(TripleKeySet, HoldsTriplesOfTheLargestTablesApart)
{
    // The neighbours 1023 and 1024 differ in all 11 bits, and 2047 has all of them set.
    const int indices[] = {0, 1, 2, 1023, 1024, 1025, 1727, 1728, 2046, 2047};
    TripleKeySet set;
    size_t inserted = 0;
    for (int largest : indices) {
        for (int middle : indices) {
            for (int smallest : indices) {
                if (smallest > middle || middle > largest) {
                    continue;
                }
                ASSERT_TRUE(set.Insert(MakeTripleKey(largest, smallest, middle)))
                    << smallest << ", " << middle << ", " << largest << " collides with an earlier triple";
                ++inserted;
            }
        }
    }
    EXPECT_EQ(inserted, 220u);  // multisets of three of ten indices
    EXPECT_FALSE(set.Insert(MakeTripleKey(2047, 1024, 1)));
    EXPECT_EQ(set.size(), inserted);
}

TEST(TripleKeySet, ClearEmptiesTheSet)
{
    TripleKeySet set;
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(set.Insert(MakeTripleKey(72, 88, 88)));
    EXPECT_FALSE(set.Insert(MakeTripleKey(88, 72, 88)));
    set.Clear();
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(set.Insert(MakeTripleKey(88, 88, 72)));
}

}  // namespace
