/*
 * Checks how a table of resistor values is built, searched and labelled, and how the tolerances of
 * its entries combine into that of a network. ValueTable::Make turns a list of ohms and
 * percentages into a sorted read-only table; the tests read it by position or through IndexOf,
 * whose result is the key for Tolerance and Label. Ohms are compared exactly, because merging
 * near-equal entries must leave the kept double as it was given. NetTolerance finds the same
 * indices inside a NetResult, so a result has meaning only together with its table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/networks/NetTolerance.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueTable.h"
#include "engine/values/ValueText.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

// Copies the values out in table order and checks on the way that each entry's index equals its
// position, since the tests hand such indices back to the table.
std::vector<double> ValuesOf(const ValueTable& table)
{
    std::vector<double> values;
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].index, i);
        values.push_back(table[i].value);
    }
    return values;
}

TEST(ValueTableMake, SortsTheValuesAndKeepsTheFirstOfEqualOnes)
{
    // 1.2 read from text and the E24 table's 1.2000000000000002 are one value; so are 4700 and
    // 4700.000001 (ten significant digits).
    const std::shared_ptr<const ValueTable> table = ValueTable::Make({
        {4700, 5},
        {1.2000000000000002, 5},
        {0.47, 2},
        {1.2, 1},
        {4700.000001, 1},
        {1e9, 5},
        {0.01, 0.1},
    });
    EXPECT_EQ(ValuesOf(*table), (std::vector<double>{0.01, 0.47, 1.2000000000000002, 4700, 1e9}));
    // Entry 2 keeps its 5 and not the 1 of the later 1.2. In both merged pairs the first entry
    // also has the wider tolerance; the next test tells the two rules apart.
    const double tolerances[] = {0.1, 2, 5, 5, 5};
    for (int i = 0; i < table->size(); ++i) {
        EXPECT_EQ(table->Tolerance(i), tolerances[i]) << "entry " << i;
    }
}

// A part listed twice is known only as well as the worse of its two tolerances.
TEST(ValueTableMake, KeepsTheFirstOfEqualValuesWithTheWidestTolerance)
{
    // The 100 group takes its digits from its first entry but its 5 % from the second, so value
    // and tolerance may come from different entries.
    const std::shared_ptr<const ValueTable> table = ValueTable::Make({
        {100.0000000001, 1},
        {47, 2},
        {100, 5},
        {47.0000000001, 0.5},
        {100, 0.1},
    });
    EXPECT_EQ(ValuesOf(*table), (std::vector<double>{47, 100.0000000001}));
    EXPECT_EQ(table->Tolerance(0), 2);
    EXPECT_EQ(table->Tolerance(1), 5);
}

TEST(ValueTableMake, RejectsValuesOutsideTheStockRangeAndTooManyValues)
{
    // The first two miss the limits 0.01 and 1e9 by a little. NaN compares false with every
    // number, so a test for "below or above" would let it through. A good 100 does not save a list
    // that also holds an infinity.
    const std::vector<std::vector<TableValue>> rejected = {
        {{0.0099}}, {{1.0000001e9}}, {{-1}}, {{std::nan("")}}, {{100}, {std::numeric_limits<double>::infinity()}},
    };
    for (const std::vector<TableValue>& values : rejected) {
        EXPECT_THROW(ValueTable::Make(values), std::invalid_argument) << values.back().ohms;
    }
    std::vector<TableValue> many;
    // Whole numbers from 1 up are distinct values, so merging does not shorten the list: it is one
    // too long here and exactly full after pop_back.
    for (int i = 1; i <= ValueTable::kMaxSize + 1; ++i) {
        many.push_back({static_cast<double>(i)});
    }
    EXPECT_THROW(ValueTable::Make(many), std::invalid_argument);
    many.pop_back();
    EXPECT_EQ(ValueTable::Make(many)->size(), ValueTable::kMaxSize);
}

TEST(ValueTable, IndexOfFindsValuesThatAgreeToNineDigits)
{
    const std::shared_ptr<const ValueTable> table = engine_test::StockDrawer();
    const int index4k99 = table->IndexOf(4990);
    ASSERT_GE(index4k99, 0);
    EXPECT_EQ((*table)[index4k99].value, 4990);
    // 4990.000001 is off by about 2 parts in 10^10 and is found; 4990.01 already differs in the
    // sixth digit and is not.
    EXPECT_EQ(table->IndexOf(4990.000001), index4k99);
    EXPECT_EQ(table->IndexOf(4990.01), -1);
    EXPECT_EQ(table->IndexOf(0.01), 0);
    EXPECT_EQ(table->IndexOf(1e9), table->size() - 1);
    // Beyond either end of the table the answer is -1, not the nearest entry.
    EXPECT_EQ(table->IndexOf(0.005), -1);
    EXPECT_EQ(table->IndexOf(2e9), -1);
    const BaseValueTable& e24 = *SharedBaseValueTable();
    EXPECT_EQ(e24.IndexOf(1.2), 2);  // the table holds 1.2000000000000002
    EXPECT_EQ(e24.IndexOf(9.1), 23);
}

struct ToleranceCase {
    const char* name;
    std::shared_ptr<const ValueTable> table;
    double ohms;
    double tolerance;
};

TEST(ValueTable, EachValueCarriesTheToleranceOfItsSeriesOrItsOwn)
{
    const ToleranceCase cases[] = {
        {"E24", SeriesTable(SeriesKind::E24), 4700, 5},
        {"E12", SeriesTable(SeriesKind::E12), 1, 5},
        {"E6", SeriesTable(SeriesKind::E6), 1e9, 5},
        {"E48", SeriesTable(SeriesKind::E48), 1.05, 2},
        {"E96", SeriesTable(SeriesKind::E96), 4990, 1},
        {"E192", SeriesTable(SeriesKind::E192), 1.01, 0.5},
        {"stock value with its own tolerance", engine_test::StockDrawer(), 249, 0.1},
        {"stock value without one", ValueTable::Make({{4990}}), 4990, 1},
    };
    for (const ToleranceCase& c : cases) {
        // The -1 of a failed lookup must not reach Tolerance, so a missing value ends the test
        // here.
        const int index = c.table->IndexOf(c.ohms);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(c.table->Tolerance(index), c.tolerance) << c.name;
    }
}

struct NetToleranceCase {
    const char* name;
    NetResult result;  // indices into the table {1000 at 1 %, 3000 at 5 %}
    double expected;
};

// The net tolerance weighs each resistor's own tolerance by its part of the network.
TEST(NetTolerance, UsesEachResistorsOwnTolerance)
{
    const std::shared_ptr<const ValueTable> table = ValueTable::Make({{1000, 1}, {3000, 5}});
    // Worked out, the series pair gives 16000 / 4000 = 4 %, the parallel pair (750 ohms together)
    // 2 %, and the three in series 17000 / 5000 = 3.4 %. Two shape bits set at once name no
    // network and give 0.
    const NetToleranceCase cases[] = {
        {"nearest", NetResult{NetNearest, 1, -1, -1}, 5.0},
        {"series: weighted by value", NetResult{NetSeries, 1, 0, -1}, (3000 * 5.0 + 1000 * 1.0) / 4000},
        {"parallel: the smaller value weighs more", NetResult{NetParallel, 1, 0, -1}, 750 * (5.0 / 3000 + 1.0 / 1000)},
        {"three in series", NetResult{NetSeries3, 1, 0, 0}, (3000 * 5.0 + 1000 * 1.0 + 1000 * 1.0) / 5000},
        {"equal tolerances stay", NetResult{NetParallelSeries, 0, 0, 0}, 1.0},
        {"not a single shape", NetResult{NetSeries | NetParallel, 1, 0, -1}, 0.0},
    };
    for (const NetToleranceCase& c : cases) {
        EXPECT_NEAR(NetTolerance(c.result, *table), c.expected, 1e-12) << c.name;
    }
}

// E24 values keep their labels in every table; other values are labelled exactly.
TEST(ValueTable, LabelsEveryEntryByItsValue)
{
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    EXPECT_EQ(e96->Label(e96->IndexOf(4990)), "4K99");
    EXPECT_EQ(e96->Label(e96->IndexOf(1000)), "1K");
    EXPECT_EQ(e96->Label(e96->size() - 1), "1 GOhm");
    const BaseValueTable& e24 = *SharedBaseValueTable();
    // Table index and BaseValueLabel index must mean the same value all the way through.
    for (int i = 0; i < e24.size(); ++i) {
        EXPECT_EQ(e24.Label(i), BaseValueLabel(i)) << "index " << i;
    }
}

}  // namespace
