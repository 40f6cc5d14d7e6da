/*
 * Checks the table of standard resistor values, the choice of its entries that a series offers in
 * a decade, and the copying of entries between candidate lists. The tests share one index scheme:
 * 24 entries to a decade, so entry 24 * decade + m is the m-th value of that decade, and the last
 * index, 216, is 1 gigaohm. Values are compared exactly, because the rounding of the stored
 * doubles is part of what is pinned down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/values/BaseValueTable.h"

using namespace zorvik;

namespace {

TEST(BaseValueTable, HoldsTheStandardValuesInAscendingOrder)
{
    const BaseValueTable table;
    // Nine decades of 24 values and the single 1 gigaohm entry: 9 * 24 + 1 = 217.
    ASSERT_EQ(table.size(), 217);
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].index, i);
        if (i > 0) {
            EXPECT_LT(table[i - 1].value, table[i].value) << "at index " << i;
        }
    }
}

struct EntryCase {
    int index;
    double value;
};

TEST(BaseValueTable, EntriesAreMantissaTimesDecadeMultiplier)
{
    const BaseValueTable table;
    const EntryCase cases[] = {
        {0, 1.0},  {2, 12 * 0.1},  // the double product, 1.2000000000000002, not the double nearest 1.2
        {23, 9.1}, {24, 10.0},    {88, 4700.0}, {120, 100000.0}, {215, 910000000.0}, {216, 1000000000.0},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(table[c.index].value, c.value) << "index " << c.index;
    }
    EXPECT_NE(table[2].value, 1.2);
}

TEST(BaseValueTable, FirstDecadeCarriesTheRoundingOfItsMultiplier)
{
    const BaseValueTable table;
    // 1.2, 2.4, 3.3, 3.9, 5.1, 5.6, 6.8 and 8.2 lie above the doubles nearest those decimals;
    // the other sixteen are those doubles.
    const int roundedUp[] = {2, 9, 12, 14, 17, 18, 20, 22};
    for (int index = 0; index < 24; ++index) {
        // Rebuilds the double nearest the one-decimal value: 1.2000000000000002 * 10 rounds to 12,
        // and 12 / 10 gives 1.2. The stored value is then compared with that, so a rounding error
        // of the last bit shows.
        const double decimal = static_cast<double>(std::lround(table[index].value * 10)) / 10;
        if (std::find(std::begin(roundedUp), std::end(roundedUp), index) != std::end(roundedUp)) {
            EXPECT_GT(table[index].value, decimal) << "index " << index;
        } else {
            EXPECT_EQ(table[index].value, decimal) << "index " << index;
        }
    }
    // The other decades hold whole numbers of ohms.
    for (int i = 24; i < table.size(); ++i) {
        EXPECT_EQ(table[i].value, std::floor(table[i].value)) << "index " << i;
    }
}

struct OfferCase {
    SeriesKind series;
    int decade;
    std::vector<int> expected;
};

// The stride is 24 divided by the values per decade. E6 steps by 4, so decade 3 starts at 3 * 24 =
// 72 and ends at 92; E12 steps by 2. Decade 9 holds just entry 216, which the three series share.
TEST(BaseValueTable, SeriesOfferEveryStrideThEntryOfADecade)
{
    const OfferCase cases[] = {
        {SeriesKind::E6, 3, {72, 76, 80, 84, 88, 92}},
        {SeriesKind::E12, 0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {SeriesKind::E24, 8, {192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203,
                              204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215}},
        {SeriesKind::E6, 9, {216}},
        {SeriesKind::E12, 9, {216}},
        {SeriesKind::E24, 9, {216}},
    };
    for (const OfferCase& c : cases) {
        EXPECT_EQ(BaseValueTable::OfferedIndices(c.series, c.decade), c.expected)
            << static_cast<int>(c.series) << " values per decade, decade " << c.decade;
    }
}

TEST(BaseValueTable, SixValuesPerDecadeOfferTheE6Values)
{
    const BaseValueTable table;
    std::vector<double> values;
    for (int index : BaseValueTable::OfferedIndices(SeriesKind::E6, 3)) {
        values.push_back(table[index].value);
    }
    EXPECT_EQ(values, (std::vector<double>{1000, 1500, 2200, 3300, 4700, 6800}));
}

TEST(CopyCandidates, AppendsAfterWhatTheTargetHolds)
{
    const BaseValueTable table;
    const CandidateList from = {table[72], table[88]};
    CandidateList to = {table[5]};
    CopyCandidates(from, to);
    ASSERT_EQ(to.size(), 3u);
    EXPECT_EQ(to[0].index, 5);
    EXPECT_EQ(to[1].index, 72);
    EXPECT_EQ(to[2].index, 88);
}

}  // namespace
