#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/networks/ShapeResultSet.h"

using namespace zorvik;

namespace {

// The keys and the r1 marks of a set's records in key order, as the merge reads them.
std::vector<std::pair<double, int>> InRunOrder(const ShapeResultSet& set)
{
    std::vector<std::pair<double, int>> order;
    const ShapeRun run = set.SortedRun();
    for (const RecordSegment& segment : run.segments) {
        for (size_t i = 0; i < segment.count; ++i) {
            order.emplace_back(segment.first[i].absDelta, segment.first[i].r1);
        }
    }
    for (const KeyedResult& entry : run.keyed) {
        EXPECT_EQ(entry.key, entry.record->absDelta);
        order.emplace_back(entry.key, entry.record->r1);
    }
    return order;
}

NetResult Marked(double key, int mark)
{
    return NetResult{NetSeries, mark, 0, -1, key, key, key};
}

// Two sets filing from one pool in turn, as no search does but nothing forbids: their records
// are not next to each other, and the keys they file are in order or not.
TEST(ShapeResultSet, SortedRunIsInKeyOrderAndKeepsTheFilingOrderOfEqualKeys)
{
    struct Case {
        std::string name;
        std::vector<double> keys;
    };
    const Case cases[] = {
        {"filed in key order", {0, 1, 1, 2, 5, 5, 5, 9}},
        {"filed out of order", {5, 1, 9, 1, 0, 5, 2, 5}},
        {"equal keys only", {3, 3, 3, 3}},
        {"descending", {9, 8, 7, 7, 1}},
    };
    for (const Case& c : cases) {
        NetResultPool pool;
        ShapeResultSet set;
        ShapeResultSet other;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            set.Add(pool, Marked(c.keys[i], static_cast<int>(i)));
            other.Add(pool, Marked(0.5, -1));
        }
        LargeVector<KeyedResult> scratch;
        set.SortByKey(scratch);
        std::vector<std::pair<double, int>> expected;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            expected.emplace_back(c.keys[i], static_cast<int>(i));
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        EXPECT_EQ(InRunOrder(set), expected) << c.name;
        EXPECT_EQ(set.size(), c.keys.size()) << c.name;
    }
}

TEST(ShapeResultSet, RecordsFiledOneAfterAnotherMakeOneSegment)
{
    NetResultPool pool;
    ShapeResultSet set;
    for (int i = 0; i < 1000; ++i) {
        set.Add(pool, Marked(i, i));
    }
    ASSERT_EQ(set.Segments().size(), 1u);
    EXPECT_EQ(set.Segments().front().count, 1000u);
}

}  // namespace
