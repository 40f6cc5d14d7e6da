/*
 * Checks that three value indices pack into one key whatever their order, and that the set holds
 * every such key apart. Insert reports whether a key was new, and the tests use that answer to
 * detect duplicates and collisions.
 */
#include <gtest/gtest.h>

#include "BaseValueTable.h"
#include "TripleKeySet.h"

namespace {

TEST(TripleKey, EverySplitOfThreeValuesGivesOneKey)
{
    const TripleKey key = MakeTripleKey(3, 1, 2);
    // The indices are sorted and take ten bits each, smallest on top: 1048576 + 2048 + 3 =
    // 1050627.
    EXPECT_EQ(key, 1u << 20 | 2u << 10 | 3u);
    const int orders[][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 2, 1}};
    for (const auto& order : orders) {
        EXPECT_EQ(MakeTripleKey(order[0], order[1], order[2]), key) << order[0] << order[1] << order[2];
    }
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
                ASSERT_TRUE(set.Insert(MakeTripleKey(smallest, middle, largest)))
                    << smallest << ", " << middle << ", " << largest << " collides with an earlier triple";
                ++inserted;
            }
        }
    }
    // Multisets of three from 217 values: 217 * 218 * 219 / 6 = 1726669.
    EXPECT_EQ(inserted, 1726669u);
    EXPECT_EQ(set.size(), inserted);
    // Went in above as 0, 216, 216.
    EXPECT_FALSE(set.Insert(MakeTripleKey(216, 0, 216)));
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
