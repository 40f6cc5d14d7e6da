/*
 * Checks the divider search against an exhaustive one and checks the ranking that orders its
 * results. Each search case builds a top and a bottom leg table, runs FindDividers on them, and
 * compares the outcome rank by rank with a list made by trying all pairs, filtering, sorting and
 * cutting. Both sides work on the same two tables, so leg positions can be compared directly. The
 * exhaustive list is sorted with RanksBefore itself, so an error in that comparison could pass
 * there unnoticed; separate hand-written results therefore test it alone. A last test covers empty
 * tables and a count of zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerSearch.h"
#include "engine/dividers/DividerTarget.h"
#include "engine/values/SeriesTables.h"
#include "tests/cli/CaseName.h"
#include "tests/engine/dividers/DividerTestSupport.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

// A leg table of E24 values given in ohms, each at 5 %.
LegTable LegsOf(const std::vector<double>& ohms, bool pairs)
{
    CandidateList values;
    // Values keep the order given, and the tolerance list below must have one entry for each of
    // them.
    for (double value : ohms) values.push_back((*SharedBaseValueTable())[engine_test::IndexOf(value)]);
    return LegTable::Build(*SharedBaseValueTable(), values, std::vector<double>(values.size(), 5.0), pairs);
}

// The totals' middle a case ranks by, worked out from the bounds it gives: the total bounds', or
// the totals Vin / I (Vout / I in feedback mode) of the current bounds'.
double MiddleOf(const DividerTarget& target, const DividerLimits& limits)
{
    // The geometric mean, so 9500 to 31000 ohms gives about 17161. Multiplying two roots keeps the
    // product of large bounds from overflowing.
    const auto middle = [](double low, double high) { return std::sqrt(low) * std::sqrt(high); };
    // Total bounds take precedence over current bounds, but only when both ends are set: a total
    // of 40000 to infinity has no middle and falls through to the currents.
    if (limits.minTotal > 0 && limits.maxTotal < 1e300) return middle(limits.minTotal, limits.maxTotal);
    if (!target.HasVoltage() || limits.minCurrent == 0 || limits.maxCurrent > 1e300) return 0.0;
    const double volts = target.Mode() == DividerMode::Feedback ? target.Output() : target.Vin();
    // The largest current belongs to the smallest total, hence the swapped order. At 24 V, 0.35 mA
    // to 1.1 mA means totals of about 68.6k down to 21.8k, with a middle near 38.7k.
    return middle(volts / limits.maxCurrent, volts / limits.minCurrent);
}

// Every pair of a top and a bottom leg that keeps the limits, judged on the divider's own
// total, current and parallel resistance, ranked, and cut to `count`: what the search must find
// without looking at every pair.
std::vector<DividerResult> BruteForce(const DividerTarget& target, const LegTable& top, const LegTable& bottom,
                                      const DividerLimits& limits, size_t count)
{
    const double middle = MiddleOf(target, limits);
    std::vector<DividerResult> all;
    for (size_t t = 0; t < top.size(); ++t) {
        for (size_t b = 0; b < bottom.size(); ++b) {
            const double topOhms = top.Ohms()[t];
            const double bottomOhms = bottom.Ohms()[b];
            const double total = topOhms + bottomOhms;
            const double current = target.CurrentOf(topOhms, bottomOhms);
            const double parallel = topOhms * bottomOhms / total;
            // Bounds are inclusive here and below: a divider exactly on a limit stays in.
            if (total < limits.minTotal || total > limits.maxTotal) continue;
            // A plain ratio has no voltage and reports a current of 0, which says nothing about
            // the limits, so they are skipped for it.
            if (target.HasVoltage() && (current < limits.minCurrent || current > limits.maxCurrent)) continue;
            if (parallel < limits.minParallel || parallel > limits.maxParallel) continue;
            // The last value is the spread, a distance in logarithms: a total of twice the middle
            // and one of half of it are equally far, both about 0.693. Without a middle it is 0
            // for all pairs and cannot decide a rank.
            all.push_back({static_cast<uint32_t>(t), static_cast<uint32_t>(b), topOhms, bottomOhms,
                           target.ErrorOf(topOhms, bottomOhms), top.ResistorCount(t) + bottom.ResistorCount(b),
                           middle > 0 ? std::abs(std::log(total) - std::log(middle)) : 0.0});
        }
    }
    // std::sort leaves the order of equal elements open, so comparing rank by rank relies on
    // RanksBefore separating tied dividers, down to their positions.
    std::sort(all.begin(), all.end(), RanksBefore);
    // The minimum keeps resize from padding the list with blank results when fewer pairs than
    // `count` remain.
    all.resize(std::min(all.size(), count));
    return all;
}

struct SearchCase {
    const char* what;
    DividerTarget target;
    std::vector<double> topValues;
    std::vector<double> bottomValues;
    bool pairs;
    DividerLimits limits;
    size_t count;
};

// The two lists share no value, so cases using both would expose a mix-up of top and bottom. They
// must stay above kSearchCases, which copies them during initialization in order of definition.
const std::vector<double> kSmallList{1000, 1500, 2200, 3300, 4700, 6800, 10000, 15000, 22000, 33000, 47000, 68000};
const std::vector<double> kOtherList{1200, 2700, 3900, 5600, 8200, 12000, 18000, 27000};

DividerLimits Currents(double min, double max)
{
    DividerLimits limits;
    limits.minCurrent = min;
    limits.maxCurrent = max;
    return limits;
}

// Takes existing limits so that parallel bounds can be added to current bounds in one expression.
DividerLimits Parallels(double min, double max, DividerLimits limits = {})
{
    limits.minParallel = min;
    limits.maxParallel = max;
    return limits;
}

// Counts lie on both sides of the number of pairs: twelve single values a leg form 144, so 20 cuts
// the list and 1000 does not. Totals of 100 to 900 ohms leave nothing, as the smallest possible is
// 2000.
const SearchCase kSearchCases[] = {
    {"ratio, one resistor a leg", DividerTarget::FromRatio(0.3), kSmallList, kSmallList, false, {}, 20},
    {"vin and vout, one resistor a leg", DividerTarget::FromVinVout(12, 3.3), kSmallList, kSmallList, false, {}, 1000},
    {"vin and vout, two resistors a leg", DividerTarget::FromVinVout(12, 3.3), kSmallList, kSmallList, true, {}, 300},
    {"feedback, two resistors a leg", DividerTarget::FromFeedback(0.8, 3.3), kSmallList, kSmallList, true, {}, 300},
    {"feedback, own lists per leg", DividerTarget::FromFeedback(1.25, 5), kSmallList, kOtherList, true, {}, 200},
    {"ratio of one half, where mirrored legs tie",
     DividerTarget::FromRatio(0.5),
     kSmallList,
     kSmallList,
     true,
     {},
     100},
    {"total bounds", DividerTarget::FromVinVout(5, 1.8), kSmallList, kOtherList, true, Totals(9500, 31000), 150},
    {"current bounds from vin", DividerTarget::FromVinVout(24, 5), kSmallList, kSmallList, true,
     Currents(0.35e-3, 1.1e-3), 150},
    {"current bounds from the reference", DividerTarget::FromFeedback(0.6, 1.8), kSmallList, kSmallList, true,
     Currents(0.09e-3, 0.27e-3), 150},
    {"total bounds around the ideal of a few legs only", DividerTarget::FromFeedback(0.8, 3.3), kSmallList, kSmallList,
     true, Totals(10000, 100000), 40},
    {"a total bounded below only", DividerTarget::FromVinVout(12, 3.3), kSmallList, kOtherList, true,
     Totals(40000, std::numeric_limits<double>::infinity()), 60},
    {"parallel bounds", DividerTarget::FromFeedback(0.8, 3.3), kSmallList, kSmallList, true, Parallels(2000, 6000),
     100},
    {"parallel bounds beside a current bound", DividerTarget::FromVinVout(24, 5), kSmallList, kOtherList, true,
     Parallels(1500, 4000, Currents(0.2e-3, 2e-3)), 100},
    {"a parallel bound above only", DividerTarget::FromRatio(0.2), kSmallList, kSmallList, false, Parallels(0, 5000),
     50},
    {"bounds nothing keeps", DividerTarget::FromVinVout(5, 1.8), kSmallList, kSmallList, false, Totals(100, 900), 10},
    {"a count beyond all pairs", DividerTarget::FromRatio(0.1), kOtherList, kSmallList, false, {}, 100000},
};

// GoogleTest prints a failing parameter through this; it must stay in the namespace of SearchCase
// to be found.
std::ostream& operator<<(std::ostream& out, const SearchCase& c)
{
    return out << c.what;
}

class DividerSearch : public testing::TestWithParam<SearchCase> { };

TEST_P(DividerSearch, FindsTheBruteForceBestInRankOrder)
{
    const SearchCase& c = GetParam();
    const LegTable top = LegsOf(c.topValues, c.pairs);
    const LegTable bottom = LegsOf(c.bottomValues, c.pairs);
    const std::vector<DividerResult> found = FindDividers(c.target, top, bottom, c.limits, c.count);
    const std::vector<DividerResult> expected = BruteForce(c.target, top, bottom, c.limits, c.count);
    // Stops the test on a size mismatch, since the loop indexes both lists by the same rank.
    ASSERT_EQ(found.size(), expected.size());
    for (size_t n = 0; n < found.size(); ++n) {
        EXPECT_EQ(found[n].top, expected[n].top) << "rank " << n + 1;
        EXPECT_EQ(found[n].bottom, expected[n].bottom) << "rank " << n + 1;
        EXPECT_EQ(found[n].error, expected[n].error) << "rank " << n + 1;
        EXPECT_EQ(found[n].resistors, expected[n].resistors) << "rank " << n + 1;
        // Roots and logarithms may round differently along another route, so the spread alone is
        // allowed a few units in the last place.
        EXPECT_DOUBLE_EQ(found[n].spread, expected[n].spread) << "rank " << n + 1;
    }
}

// GoogleTest needs unique names, so the descriptions must still differ after CaseName has
// converted them.
INSTANTIATE_TEST_SUITE_P(Cases, DividerSearch, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase>& info) { return CaseName(info.param.what); });

// The ranking stated in DividerSearch.h, checked on results made by hand rather than on the
// comparison's own terms: the error's size decides before anything else, its sign not at all.
struct RankCase {
    const char* what;
    DividerResult better;
    DividerResult worse;
};

// Errors are set by hand and need not follow from the ohms beside them. Rows that leave out the
// spread have equal ones. In the last row the bottom positions point the other way, so the top
// position must be compared first.
const RankCase kRankCases[] = {
    {"smaller error despite more resistors and a larger total", {0, 0, 9000, 3000, 0.001, 4}, {0, 0, 10, 4, -0.002, 2}},
    {"a negative error of smaller size", {0, 0, 1000, 330, -0.001, 2}, {0, 0, 1000, 330, 0.0015, 2}},
    {"equal error, fewer resistors", {0, 0, 10000, 3300, 0.01, 2}, {0, 0, 100, 33, -0.01, 3}},
    {"equal error and resistors, total nearer the middle despite a larger one",
     {0, 0, 10000, 3300, 0.01, 3, 0.1},
     {0, 0, 100, 33, -0.01, 3, 0.5}},
    {"equal error, resistors and spread, lower total",
     {0, 0, 100, 33, 0.01, 3, 0.2},
     {0, 0, 10000, 3300, -0.01, 3, 0.2}},
    {"all equal but the top position", {1, 9, 100, 33, 0.01, 2}, {2, 0, 100, 33, 0.01, 2}},
};

TEST(DividerRanking, FollowsErrorSizeThenResistorsThenSpreadThenTotal)
{
    for (const RankCase& c : kRankCases) {
        EXPECT_TRUE(RanksBefore(c.better, c.worse)) << c.what;
        // The reverse must fail too: a comparison true both ways would break the strict ordering
        // std::sort requires.
        EXPECT_FALSE(RanksBefore(c.worse, c.better)) << c.what;
    }
}

TEST(DividerSearchEdges, NoLegsOrNoCountFindNothing)
{
    const LegTable legs = LegsOf(kSmallList, true);
    const LegTable none = LegsOf({}, true);
    const DividerTarget target = DividerTarget::FromRatio(0.5);
    EXPECT_TRUE(FindDividers(target, none, legs, {}, 10).empty());
    EXPECT_TRUE(FindDividers(target, legs, none, {}, 10).empty());
    // The same tables do form pairs, so only the zero count can make this empty.
    EXPECT_TRUE(FindDividers(target, legs, legs, {}, 0).empty());
}

}  // namespace
