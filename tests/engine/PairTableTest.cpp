/*
 * Checks the two prebuilt pair tables, one of series and one of parallel networks, by looking
 * records up with keys made from two value indices. The fixture builds both tables from the same
 * value table. The tests cover the full set of pairs, the contents of chosen records and keys that
 * must find nothing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/PairTable.h"
#include "tests/engine/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::IndexOf;

class PairTableTest : public ::testing::Test {
protected:
    // Stays the first member: members are constructed in declaration order, and both tables below
    // read it in their constructors.
    const BaseValueTable values;
    const SeriesPairTable series{values};
    const ParallelPairTable parallel{values};
};

TEST_F(PairTableTest, EveryPairOfStandardValuesIsThereOnce)
{
    // 217 values, each paired with itself or a smaller one, give 217 * 218 / 2 = 23653 records.
    EXPECT_EQ(series.size(), 23653u);
    EXPECT_EQ(parallel.size(), 23653u);
    for (int i = 0; i < values.size(); ++i) {
        for (int j = 0; j < values.size(); ++j) {
            const std::optional<NetResult> record = series.Find(MakePairKey(i, j));
            if (j > i) {
                EXPECT_FALSE(record.has_value()) << i << ", " << j;
                continue;
            }
            ASSERT_TRUE(record.has_value()) << i << ", " << j;
            EXPECT_EQ(record->r1, i);
            EXPECT_EQ(record->r2, j);
        }
    }
}

struct PairCase {
    double larger;
    double smaller;
    double seriesValue;
    double parallelValue;
};

TEST_F(PairTableTest, RecordsHoldTheNetworkValues)
{
    // The results are exact doubles, for example 2200 * 1000 / 3200 = 687.5, so plain equality
    // holds.
    const PairCase cases[] = {
        {1, 1, 2, 0.5},
        {1000000000, 1000000000, 2000000000, 500000000},
        {2200, 1000, 3200, 687.5},
        {4700, 4700, 9400, 2350},
    };
    for (const PairCase& c : cases) {
        const PairKey key = MakePairKey(IndexOf(c.larger), IndexOf(c.smaller));
        const std::optional<NetResult> inSeries = series.Find(key);
        const std::optional<NetResult> inParallel = parallel.Find(key);
        ASSERT_TRUE(inSeries.has_value());
        ASSERT_TRUE(inParallel.has_value());
        EXPECT_EQ(inSeries->value, c.seriesValue) << c.larger << " + " << c.smaller;
        EXPECT_EQ(inParallel->value, c.parallelValue) << c.larger << " || " << c.smaller;
        EXPECT_EQ(inSeries->type, NetSeries);
        EXPECT_EQ(inParallel->type, NetParallel);
        EXPECT_EQ(inSeries->r3, -1);
        EXPECT_EQ(inSeries->delta, 0.0);
        EXPECT_EQ(inSeries->absDelta, 0.0);
    }
}

TEST_F(PairTableTest, KeysOutsideTheTableAreAbsent)
{
    // The last index is 216, so 217 is one past it; the next key puts the smaller index first.
    EXPECT_FALSE(series.Find(MakePairKey(217, 0)).has_value());
    EXPECT_FALSE(series.Find(MakePairKey(0, 1)).has_value());
}

}  // namespace
