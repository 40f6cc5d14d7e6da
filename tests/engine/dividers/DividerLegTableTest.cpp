/*
 * Checks the sorted tables of divider legs, each leg one resistor or two in series or in parallel,
 * that the divider search runs on. Small tables are built from a few chosen values, or from a
 * whole value table, and compared with hand-worked resistances, labels and tolerances. Legs are
 * mostly looked up by label, because a leg's position depends on the sort. The last test cancels a
 * build at three different moments, then builds again from the same value table and compares both
 * the legs and the dividers found with those of an untouched table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerSearch.h"
#include "engine/networks/PairTable.h"
#include "engine/values/SeriesTables.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

const ValueTable& E24()
{
    return *SharedBaseValueTable();
}

// A leg found in a table by its label.
size_t PositionOf(const LegTable& legs, const std::string& label)
{
    for (size_t n = 0; n < legs.size(); ++n) {
        if (legs.Label(n) == label) return n;
    }
    // The failure is recorded without ending the test, and position 0 lets the caller carry on
    // with a leg that exists as long as the table is not empty.
    ADD_FAILURE() << "no leg " << label;
    return 0;
}

TEST(DividerLegTable, HoldsEverySingleValueAndEveryPairOnceInAscendingOrder)
{
    const std::vector<double> ohms{1000, 2200, 4700, 10000};
    // The candidates are given out of order, so the ascending result has to come from the build
    // itself.
    const LegTable legs = LegTable::Build(E24(), engine_test::CandidatesOf({10000, 1000, 4700, 2200}),
                                          std::vector<double>(4, 5.0), true);
    std::vector<double> expected = ohms;
    for (size_t i = 0; i < ohms.size(); ++i) {
        // Starting at i takes each unordered pair once and includes a value with itself, such as
        // 1000 with 1000 for 2000 and 500 ohms. Four values give 10 pairs, each in series and in
        // parallel, so 4 + 20 = 24 legs.
        for (size_t j = i; j < ohms.size(); ++j) {
            expected.push_back(ohms[i] + ohms[j]);
            expected.push_back(ohms[i] * ohms[j] / (ohms[i] + ohms[j]));
        }
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(legs.size(), expected.size());
    EXPECT_TRUE(std::is_sorted(legs.Ohms().begin(), legs.Ohms().end()));
    // The relative margin is a few units in the last place of a double, enough for a sum or
    // quotient rounded in another order but not for a wrong leg.
    for (size_t n = 0; n < expected.size(); ++n) EXPECT_NEAR(legs.Ohms()[n], expected[n], expected[n] * 1e-15) << n;
}

TEST(DividerLegTable, WithoutPairsHoldsTheValuesAloneEachOnce)
{
    // The tolerances run parallel to the candidates, one for each entry, so the repeated 4700 has
    // its own even though the two entries become one leg.
    const LegTable legs = LegTable::Build(E24(), engine_test::CandidatesOf({4700, 1000, 4700}), {5, 5, 5}, false);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs.Label(0), "1K");
    EXPECT_EQ(legs.Label(1), "4K7");
    EXPECT_EQ(legs.ResistorCount(1), 1);
}

struct LabelCase {
    const char* label;
    Combination shape;
    double ohms;
};

TEST(DividerLegTable, LabelsNameTheLargerValueFirst)
{
    // Given in ascending order, the values show that the larger one leads the label because of its
    // size and not its place in the list.
    const LegTable legs = LegTable::Build(E24(), engine_test::CandidatesOf({2200, 10000, 47000}), {5, 5, 5}, true);
    const LabelCase cases[] = {
        {"10K + 2K2", Combination::kSeries, 12200},
        {"47K || 47K", Combination::kParallel, 23500},
        {"47K || 10K", Combination::kParallel, 47000.0 * 10000 / 57000},
        {"2K2", Combination::kSingle, 2200},
    };
    for (const LabelCase& c : cases) {
        const size_t position = PositionOf(legs, c.label);
        EXPECT_EQ(legs[position].shape, c.shape) << c.label;
        EXPECT_DOUBLE_EQ(legs.Ohms()[position], c.ohms) << c.label;
        // The resistance is reached two ways, from the table's sorted list and from the leg's own
        // parts, and both must agree.
        EXPECT_DOUBLE_EQ(legs.Parts(position).Ohms(), c.ohms) << c.label;
    }
}

// 1K + 1K2 and the single 2K2 are both 2200 ohms: the simpler leg must come first, since the
// search prefers fewer resistors among equally good dividers.
TEST(DividerLegTable, ASingleValueLeadsThePairsOfEqualResistance)
{
    const LegTable legs = LegTable::Build(E24(), engine_test::CandidatesOf({1000, 1200, 2200}), {5, 5, 5}, true);
    const size_t single = PositionOf(legs, "2K2");
    const size_t pair = PositionOf(legs, "1K2 + 1K");
    // The order of the two legs says something about ties only if the resistances are exactly
    // equal; 1000 + 1200 is exact in a double, so no margin is needed.
    ASSERT_EQ(legs.Ohms()[single], legs.Ohms()[pair]);
    EXPECT_LT(single, pair);
}

TEST(DividerLegTable, PartsCarryEachResistorsToleranceTheWiderOfRepeats)
{
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    const int a = e96->IndexOf(4990);
    const int b = e96->IndexOf(10000);
    // 4990 is listed at 0.1 and again at 0.5, and the leg must carry 0.5 so that its tolerance
    // covers either entry.
    const LegTable legs = LegTable::Build(*e96, {(*e96)[a], (*e96)[b], (*e96)[a]}, {0.1, 1.0, 0.5}, true);
    const LegParts parts = legs.Parts(PositionOf(legs, "10K + 4K99"));
    EXPECT_EQ(parts.count, 2);
    // The parts follow the label's order, larger value first, although 4990 was the first
    // candidate.
    EXPECT_EQ(parts.resistors[0].ohms, 10000);
    EXPECT_EQ(parts.resistors[0].tolerance, 1.0);
    EXPECT_EQ(parts.resistors[1].ohms, 4990);
    EXPECT_EQ(parts.resistors[1].tolerance, 0.5);
}

TEST(DividerLegTable, OfAStockTableHoldsEachValueAtItsOwnTolerance)
{
    const std::shared_ptr<const ValueTable> stock = ValueTable::Make({{4990, 0.1}, {1000, 2}, {47, 5}});
    const LegTable legs = LegTable::OfTable(*stock, false);
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_EQ(legs.Ohms(), (std::vector<double>{47, 1000, 4990}));
    const std::vector<std::pair<std::string, double>> expected{{"47", 5}, {"1K", 2}, {"4K99", 0.1}};
    for (size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(legs.Label(n), expected[n].first);
        // Sorting by value must move each tolerance along with its resistor: 47 is listed last at
        // 5 and ends up first, still at 5.
        EXPECT_EQ(legs.Parts(n).resistors[0].tolerance, expected[n].second) << expected[n].first;
    }
}

// Whether two leg tables hold the same legs in the same order.
bool SameLegs(const LegTable& a, const LegTable& b)
{
    // Lists of different length are unequal too, so past this line both tables can be indexed up
    // to the size of the first.
    if (a.Ohms() != b.Ohms()) return false;
    for (size_t n = 0; n < a.size(); ++n) {
        // Equal resistance is not enough, since a single 2K2 and 1K2 + 1K tie; the resistors and
        // the shape must match as well.
        if (a[n].first != b[n].first || a[n].second != b[n].second || a[n].shape != b[n].shape) return false;
    }
    return true;
}

// When a cancel reaches the build of a leg table with two resistors a leg.
enum class CancelWhen { BeforeTheBuild, FromAnotherThreadMidBuild, AfterThePairTablesAreBuilt };

struct CancelCase {
    // Also used as the test's name suffix, where GoogleTest accepts no spaces or punctuation.
    const char* name;
    CancelWhen when;
};

std::ostream& operator<<(std::ostream& out, const CancelCase& c)
{
    return out << c.name;
}

class CancelledLegBuild : public testing::TestWithParam<CancelCase> { };

// A cancelled build stops with no legs and keeps nothing half built: the next build
// from the same table, uncancelled, has every leg, and the search finds in it what it finds in
// the legs of a table never cancelled. E96 from 1 ohm to 1 gigaohm, on a table of its own so
// that its pair tables are not built yet.
TEST_P(CancelledLegBuild, StopsAndTheNextBuildIsWhole)
{
    const ValueTable& e96 = *SeriesTable(SeriesKind::E96);
    std::vector<TableValue> values;
    for (int i = 0; i < e96.size(); ++i) values.push_back({e96[i].value, e96.Tolerance(i)});
    const std::shared_ptr<const ValueTable> table = ValueTable::Make(values);
    // A second table with the same values, so that the reference legs come from pair tables no
    // cancel has touched.
    const std::shared_ptr<const ValueTable> neverCancelled = ValueTable::Make(values);

    std::stop_source stop;
    // Declared after the stop source its thread refers to, so it is destroyed, and joined, before
    // that source goes away.
    std::jthread canceller;
    switch (GetParam().when) {
    case CancelWhen::BeforeTheBuild: stop.request_stop(); break;
    case CancelWhen::FromAnotherThreadMidBuild:
        // The build takes tens of milliseconds at least, the pair tables' sorts most of them.
        canceller = std::jthread([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stop.request_stop();
        });
        break;
    case CancelWhen::AfterThePairTablesAreBuilt:
        (void)PairsOf(*table);
        // With the pair tables already in place, the build has to notice the stop in the work that
        // remains after them.
        stop.request_stop();
        break;
    }
    EXPECT_TRUE(LegTable::OfTable(*table, true, stop.get_token()).empty());
    // Assigning an empty thread joins the running one, so the canceller is finished before the
    // next build starts. In the other two cases there is nothing to join.
    canceller = {};

    // No token is passed, so the earlier stop request cannot reach this build; it shares only the
    // value table with the cancelled one.
    const LegTable legs = LegTable::OfTable(*table, true);
    const LegTable whole = LegTable::OfTable(*neverCancelled, true);
    EXPECT_TRUE(SameLegs(legs, whole));
    // A 0.8 reference and a 3.3 output need top over bottom to be 3.3 / 0.8 - 1 = 3.125.
    const DividerTarget target = DividerTarget::FromFeedback(0.8, 3.3);
    const std::vector<DividerResult> found = FindDividers(target, legs, legs, {}, 20);
    const std::vector<DividerResult> expected = FindDividers(target, whole, whole, {}, 20);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t n = 0; n < found.size(); ++n) {
        // A result names its legs by position in the table searched, so each is turned into a
        // label through its own table before comparing.
        EXPECT_EQ(legs.Label(found[n].top), whole.Label(expected[n].top)) << n;
        EXPECT_EQ(legs.Label(found[n].bottom), whole.Label(expected[n].bottom)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledLegBuild,
    testing::Values(CancelCase{"CancelledBeforeTheBuild", CancelWhen::BeforeTheBuild},
                    CancelCase{"CancelledFromAnotherThreadMidBuild", CancelWhen::FromAnotherThreadMidBuild},
                    CancelCase{"CancelledAfterThePairTablesAreBuilt", CancelWhen::AfterThePairTablesAreBuilt}),
    [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

}  // namespace
