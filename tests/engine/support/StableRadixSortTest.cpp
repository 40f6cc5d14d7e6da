#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/support/StableRadixSort.h"

using namespace zorvik;

namespace {

struct Item {
    double key;
    int order;  // position before sorting
};

std::vector<Item> Numbered(const std::vector<double>& keys)
{
    std::vector<Item> items;
    for (size_t i = 0; i < keys.size(); ++i) {
        items.push_back(Item{keys[i], static_cast<int>(i)});
    }
    return items;
}

void ExpectSortedLikeStableSort(std::vector<Item> items)
{
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    std::vector<Item> scratch;
    EXPECT_TRUE(StableRadixSort(items, scratch, [](const Item& item) { return item.key; }));
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].order, expected[i].order) << "position " << i << ", key " << items[i].key;
    }
}

TEST(StableRadixSort, OrdersKeysOfEveryMagnitude)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    ExpectSortedLikeStableSort(Numbered({5e9, 0.0, infinity, 1.0, tiny, 0.5, 4700.0, 1e-300, 1e300, 2.0, 3.0}));
}

TEST(StableRadixSort, EqualKeysKeepTheirOrder)
{
    const double infinity = std::numeric_limits<double>::infinity();
    ExpectSortedLikeStableSort(Numbered({3, 1, 3, 0, 1, 3, 0, 0, 2, infinity, 1, infinity}));
}

TEST(StableRadixSort, AgreesWithStableSortOnManyTies)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 300);
    std::vector<double> keys;
    for (int i = 0; i < 50000; ++i) {
        keys.push_back(pick(random) * 0.37);  // few distinct keys, so most have equals
    }
    ExpectSortedLikeStableSort(Numbered(keys));
}

TEST(StableRadixSort, KeysDifferingOnlyInTheLowestBitsAreOrdered)
{
    std::vector<double> keys;
    double key = 4700.0;
    for (int i = 0; i < 40; ++i) {
        keys.push_back(key);
        key = std::nextafter(key, 5000.0);
    }
    std::reverse(keys.begin(), keys.end());
    ExpectSortedLikeStableSort(Numbered(keys));
}

// Callers keep their working space from sort to sort; one left longer by an earlier sort must not
// lengthen the entries of a shorter one (which happens when an odd number of passes moves them).
TEST(StableRadixSort, WorkingSpaceLeftLongerByAnEarlierSortKeepsTheCount)
{
    std::vector<Item> scratch;
    std::vector<Item> longer = Numbered(std::vector<double>(1000, 1.0));
    longer.back().key = 0.5;
    StableRadixSort(longer, scratch, [](const Item& item) { return item.key; });
    // Keys that differ in one 11-bit digit only: a single pass moves them, into the working space.
    std::vector<Item> shorter = Numbered({1.5, 1.0, 1.25});
    StableRadixSort(shorter, scratch, [](const Item& item) { return item.key; });
    ASSERT_EQ(shorter.size(), 3u);
    EXPECT_EQ(shorter[0].order, 1);
    EXPECT_EQ(shorter[1].order, 2);
    EXPECT_EQ(shorter[2].order, 0);
}

// A sort asks whether to stop before every block of each pass, and ends at the first true answer:
// a sort that went on asking, or went on sorting, would keep a stop request waiting. Four blocks
// of keys that differ in every digit: four questions while the working space grows, four while
// the keys are counted, four in each of the six passes that move them.
TEST(StableRadixSort, AStopEndsTheSortAtTheQuestionAnsweredTrue)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> keys(0.0, 1e6);
    std::vector<double> unsorted(3 * kEntriesBetweenStopChecks + 1);
    for (double& key : unsorted) key = keys(random);
    const int stops[] = {1, 4, 5, 8, 9, 20, 32};
    for (const int stopAt : stops) {
        std::vector<Item> items = Numbered(unsorted);
        std::vector<Item> scratch;
        int calls = 0;
        EXPECT_FALSE(StableRadixSort(
            items, scratch, [](const Item& item) { return item.key; }, [&] { return ++calls == stopAt; }))
            << stopAt;
        EXPECT_EQ(calls, stopAt);
    }
}

}  // namespace
