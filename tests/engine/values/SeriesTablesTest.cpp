/*
 * Checks the tables of standard resistance values and the index lists and ranges drawn from them.
 * A series picks a table through SeriesTable, and the indices from OfferedIndices and
 * SeriesIndices count in that same table, so E6 and E12 indices are places in the E24 table. The
 * tests fix the layout first (nine decades, then 1 gigaohm as the last entry) and build on it with
 * index arithmetic. Exact equality is asked where a table must hold the double nearest the decimal
 * value, and a tolerance where last bits may differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/values/SeriesTables.h"

using namespace zorvik;

namespace {

// The two counts depend on each other: size is nine times perDecade plus one for the 1 gigaohm
// entry, as in 9 * 24 + 1 = 217 for E24.
struct TableSizeCase {
    SeriesKind series;
    int size;
    int perDecade;
};

// Nine decades from 1 ohm and 1 gigaohm on its own, like the E24 table.
TEST(SeriesTable, HoldsNineDecadesAndOneGigaohmInAscendingOrder)
{
    const TableSizeCase cases[] = {
        {SeriesKind::E24, 217, 24},
        {SeriesKind::E48, 433, 48},
        {SeriesKind::E96, 865, 96},
        {SeriesKind::E192, 1729, 192},
    };
    for (const TableSizeCase& c : cases) {
        const std::shared_ptr<const ValueTable> table = SeriesTable(c.series);
        // This has to stop the test on a mismatch, because the reads at perDecade and size - 1
        // below would otherwise run past a shorter table.
        ASSERT_EQ(table->size(), c.size) << static_cast<int>(c.series);
        for (int i = 0; i < table->size(); ++i) {
            EXPECT_EQ((*table)[i].index, i);
            if (i > 0) {
                ASSERT_LT((*table)[i - 1].value, (*table)[i].value) << static_cast<int>(c.series) << " at " << i;
            }
        }
        EXPECT_EQ((*table)[0].value, 1.0);
        // Index perDecade is the first value of the second decade, so this shows that no decade
        // holds a value too many or too few at its start: entry 24 of E24 is 10 ohms.
        EXPECT_EQ((*table)[c.perDecade].value, 10.0);
        EXPECT_EQ((*table)[c.size - 1].value, 1e9);
    }
}

// E12 and E6 are drawn from the E24 table; every series shares its table with no other.
TEST(SeriesTable, SeriesOfOneTableShareIt)
{
    // Comparing the shared pointers compares addresses, so equal contents in two separate tables
    // would not pass.
    EXPECT_EQ(SeriesTable(SeriesKind::E12), SeriesTable(SeriesKind::E24));
    EXPECT_EQ(SeriesTable(SeriesKind::E6), SeriesTable(SeriesKind::E24));
    EXPECT_EQ(SeriesTable(SeriesKind::E24).get(), SharedBaseValueTable().get());
    EXPECT_NE(SeriesTable(SeriesKind::E96), SeriesTable(SeriesKind::E192));
}

struct MemberCase {
    SeriesKind series;
    // Looked up with IndexOf and then compared bit for bit with the stored value.
    double ohms;  // the decimal value, as a double literal
    bool member;
};

// Known members and non-members of the IEC 60063 lists, each stored as the double nearest its
// decimal value.
TEST(SeriesTable, HoldsTheThreeDigitValuesOfTheStandard)
{
    const MemberCase cases[] = {
        {SeriesKind::E96, 1.02, true},  {SeriesKind::E96, 4.99, true},   {SeriesKind::E96, 10.2, true},
        {SeriesKind::E96, 4990, true},  {SeriesKind::E96, 9.76, true},   {SeriesKind::E96, 976e6, true},
        {SeriesKind::E96, 1.01, false}, {SeriesKind::E96, 4.7, false},   {SeriesKind::E96, 9.88, false},
        {SeriesKind::E192, 1.01, true}, {SeriesKind::E192, 9.88, true},  {SeriesKind::E192, 4.7, true},
        {SeriesKind::E192, 9.20, true}, {SeriesKind::E192, 9.19, false}, {SeriesKind::E192, 2.7, false},
        {SeriesKind::E48, 1.05, true},  {SeriesKind::E48, 9.53, true},   {SeriesKind::E48, 4.99, false},
        {SeriesKind::E48, 1.02, false}, {SeriesKind::E48, 48.7, true},   {SeriesKind::E192, 100e6, true},
    };
    for (const MemberCase& c : cases) {
        const std::shared_ptr<const ValueTable> table = SeriesTable(c.series);
        // A negative index means the value is not in the table. The near misses bound how loosely
        // IndexOf may match: 9.20 is an E192 member, yet 9.19 must not be taken for it.
        const int index = table->IndexOf(c.ohms);
        EXPECT_EQ(index >= 0, c.member) << "E" << static_cast<int>(c.series) << " " << c.ohms;
        if (index >= 0) {
            EXPECT_EQ((*table)[index].value, c.ohms) << "E" << static_cast<int>(c.series);
        }
    }
}

// E96 is every second E192 value and E48 every second E96 value, decade by decade.
TEST(SeriesTable, EachPreciseSeriesIsEveryOtherValueOfTheNextOne)
{
    const std::shared_ptr<const ValueTable> e48 = SeriesTable(SeriesKind::E48);
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    const std::shared_ptr<const ValueTable> e192 = SeriesTable(SeriesKind::E192);
    for (int decade = 0; decade < BaseValueTable::kDecades; ++decade) {
        // Both indices start at their own table's decade and the denser one moves two places for
        // each step. In decade 3 with m = 5, E96 entry 293 must equal E192 entry 586. The decade
        // loop ends before the 1 gigaohm entry, which has no neighbours to pair with.
        for (int m = 0; m < 96; ++m) {
            EXPECT_EQ((*e96)[96 * decade + m].value, (*e192)[192 * decade + 2 * m].value) << decade << ", " << m;
        }
        for (int m = 0; m < 48; ++m) {
            EXPECT_EQ((*e48)[48 * decade + m].value, (*e96)[96 * decade + 2 * m].value) << decade << ", " << m;
        }
    }
}

// A decade equal to BaseValueTable::kDecades stands for the group that holds 1 gigaohm alone.
struct OfferedCase {
    SeriesKind series;
    int decade;
    std::vector<int> firstIndices;  // the first few, or all of a short group
    size_t count;
};

TEST(OfferedIndices, GivesEachSeriesItsValuesOfADecadeInItsOwnTable)
{
    // E12 takes every second E24 entry and E6 every fourth, which gives steps of 2 and 4 in the
    // expected indices. For E6 in decade 8 the group starts at 8 * 24 = 192 and goes on with 196
    // and 200.
    const OfferedCase cases[] = {
        {SeriesKind::E24, 1, {24, 25, 26}, 24},
        {SeriesKind::E12, 0, {0, 2, 4}, 12},
        {SeriesKind::E6, 8, {192, 196, 200}, 6},
        {SeriesKind::E48, 2, {96, 97, 98}, 48},
        {SeriesKind::E96, 3, {288, 289}, 96},
        {SeriesKind::E192, 8, {1536, 1537}, 192},
        {SeriesKind::E6, BaseValueTable::kDecades, {216}, 1},
        {SeriesKind::E96, BaseValueTable::kDecades, {864}, 1},
        {SeriesKind::E192, BaseValueTable::kDecades, {1728}, 1},
    };
    for (const OfferedCase& c : cases) {
        const std::vector<int> offered = OfferedIndices(c.series, c.decade);
        ASSERT_EQ(offered.size(), c.count) << static_cast<int>(c.series) << ", decade " << c.decade;
        // Only as many offered indices as the case lists are compared. The size assertion above
        // guarantees that the range does not reach past the end.
        EXPECT_EQ(std::vector<int>(offered.begin(), offered.begin() + static_cast<long>(c.firstIndices.size())),
                  c.firstIndices)
            << static_cast<int>(c.series) << ", decade " << c.decade;
    }
    EXPECT_EQ(BaseValueTable::OfferedIndices(SeriesKind::E12, 3), OfferedIndices(SeriesKind::E12, 3));
}

// A series runs from 1 ohm to 1 gigaohm in its own table: its first value, the decades' groups
// in order with nothing between them, and the 1 gigaohm group last.
TEST(SeriesIndices, JoinsTheDecadesOfASeriesInAscendingOrder)
{
    for (SeriesKind series :
         {SeriesKind::E6, SeriesKind::E12, SeriesKind::E24, SeriesKind::E48, SeriesKind::E96, SeriesKind::E192}) {
        std::vector<int> joined;
        // The bound is inclusive so that the last pass appends the 1 gigaohm group after the nine
        // decades.
        for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
            const std::vector<int> offered = OfferedIndices(series, decade);
            joined.insert(joined.end(), offered.begin(), offered.end());
        }
        const std::vector<int> indices = SeriesIndices(series);
        EXPECT_EQ(indices, joined) << static_cast<int>(series);
        const ValueTable& table = *SeriesTable(series);
        ASSERT_FALSE(indices.empty());
        // The ends allow for a few last bits, since the loop also covers the series that live in
        // the E24 table.
        EXPECT_DOUBLE_EQ(table[indices.front()].value, 1.0) << static_cast<int>(series);
        EXPECT_DOUBLE_EQ(table[indices.back()].value, 1e9) << static_cast<int>(series);
        for (size_t i = 1; i < indices.size(); ++i)
            EXPECT_LT(table[indices[i - 1]].value, table[indices[i]].value) << static_cast<int>(series) << " at " << i;
    }
}

}  // namespace

// Bounds written in decimals take the values they name, which the tables hold a few last bits off.
TEST(SeriesValuesWithin, TakesTheValuesFromBoundToBoundBothIncluded)
{
    // Counts include both bounds. E24 from 1.2 to 9.1 leaves out only 1.0 and 1.1 of its decade,
    // so 22 remain, and E12 from 1k to 10k is a full decade of 12 plus the 10k that opens the
    // next.
    const struct {
        SeriesKind series;
        double min;
        double max;
        size_t count;
        double first;
        double last;
        double tolerance;
    } cases[] = {
        {SeriesKind::E24, 1.2, 9.1, 22, 1.2, 9.1, 5.0},    {SeriesKind::E12, 1e3, 1e4, 13, 1e3, 1e4, 5.0},
        {SeriesKind::E96, 1000, 1000, 1, 1000, 1000, 1.0}, {SeriesKind::E192, 4990, 5050, 2, 4990, 5050, 0.5},
        {SeriesKind::E6, 1e9, 1e9, 1, 1e9, 1e9, 5.0},
    };
    for (const auto& c : cases) {
        const std::vector<TableValue> values = SeriesValuesWithin(c.series, c.min, c.max);
        // front() and back() below need a non-empty vector, so a wrong count ends the test here.
        ASSERT_EQ(values.size(), c.count) << c.min << ".." << c.max;
        EXPECT_NEAR(values.front().ohms, c.first, c.first * 1e-12);
        EXPECT_NEAR(values.back().ohms, c.last, c.last * 1e-12);
        EXPECT_EQ(values.front().tolerance, c.tolerance);
    }
    // E6 has 4.7 and 6.8 with nothing between them, so a range inside that gap gives an empty list
    // and no error.
    EXPECT_TRUE(SeriesValuesWithin(SeriesKind::E6, 5, 6).empty());
}
