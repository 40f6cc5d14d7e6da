#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerPipeline.h"
#include "engine/dividers/DividerRequest.h"
#include "engine/values/SeriesTables.h"
#include "tests/cli/CaseName.h"
#include "tests/engine/dividers/DividerTestSupport.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

// E24 values over four decades, each at 5 %, so most dividers come in three or four decades.
LegTable FourDecades(bool pairs)
{
    CandidateList values;
    // Four values repeated over four decades give 16 single legs. With pairs there are 136
    // combinations, each in series and in parallel, so 16 + 272 = 288 legs.
    for (double ohms : {100.0, 220.0, 330.0, 470.0, 1000.0, 2200.0, 3300.0, 4700.0, 10000.0, 22000.0, 33000.0, 47000.0,
                        100000.0, 220000.0, 330000.0, 470000.0})
        values.push_back((*SharedBaseValueTable())[engine_test::IndexOf(ohms)]);
    return LegTable::Build(*SharedBaseValueTable(), values, std::vector<double>(values.size(), 5.0), pairs);
}

// True when every resistor of `a` is that of `b` times one and the same power of ten, in legs
// of the same shapes: judged on the resistors' own ratios.
bool SameDecadeFamily(const LegTable& top, const LegTable& bottom, const DividerResult& a, const DividerResult& b)
{
    const LegParts legsA[] = {top.Parts(a.top), bottom.Parts(a.bottom)};
    const LegParts legsB[] = {top.Parts(b.top), bottom.Parts(b.bottom)};
    // The first top resistor sets the scale that all others must share. For 10K over 22K against
    // 1K over 2K2 it is 10, and the bottom ratio is 10 too. Against 1K over 22K the bottom ratio
    // is 1, so the two are not related.
    const double scale = legsA[0].resistors[0].ohms / legsB[0].resistors[0].ohms;
    const double decades = std::log10(scale);
    // The logarithm of a computed ratio can miss a whole number by a rounding error, hence the
    // small margin. Negative powers pass as well, so it does not matter which divider is the
    // larger.
    if (std::abs(decades - std::round(decades)) > 1e-9) return false;
    for (int leg = 0; leg < 2; ++leg) {
        // Equal shapes also mean equal resistor counts, so the loop below can index both legs by
        // the count of `a`.
        if (legsA[leg].shape != legsB[leg].shape) return false;
        for (int part = 0; part < legsA[leg].count; ++part) {
            const double ratio = legsA[leg].resistors[part].ohms / legsB[leg].resistors[part].ohms;
            if (std::abs(ratio / scale - 1) > 1e-9) return false;
        }
    }
    return true;
}

// Every divider in rank order, each left out when a divider listed before it is of its family,
// cut to `count`.
std::vector<DividerResult> OnePerFamilyByBruteForce(const DividerRequest& request, const LegTable& top,
                                                    const LegTable& bottom, size_t count)
{
    // A divider is one top leg with one bottom leg, so asking for top.size() * bottom.size()
    // results cuts none off.
    std::vector<DividerResult> listed;
    for (const DividerResult& result :
         FindDividers(request.target, top, bottom, request.limits, top.size() * bottom.size())) {
        if (listed.size() == count) break;
        // Comparing with the listed dividers alone is enough: a relative of a dropped divider is
        // also a relative of the one that caused the drop. Rank order makes the listed one the
        // best of its family.
        const bool known = std::any_of(listed.begin(), listed.end(), [&](const DividerResult& better) {
            return SameDecadeFamily(top, bottom, result, better);
        });
        if (!known) listed.push_back(result);
    }
    return listed;
}

struct FamilyCase {
    const char* what;
    DividerTarget target;
    bool pairs;
    DividerLimits limits;
    size_t count;
};

// At a ratio of one half, 1K over 2K2 gives 0.6875 and 2K2 over 1K gives 0.3125, both 0.1875 off,
// so the order of ties matters. In the last case 16 single legs make at most 256 dividers, so a
// count of 100000 cannot be reached and the list must end by itself.
const FamilyCase kFamilyCases[] = {
    {"vin and vout, one resistor a leg", DividerTarget::FromVinVout(12, 3.3), false, {}, 40},
    {"vin and vout, two resistors a leg", DividerTarget::FromVinVout(12, 3.3), true, {}, 300},
    {"feedback, two resistors a leg, total bounds", DividerTarget::FromFeedback(0.8, 3.3), true, Totals(1000, 1000000),
     300},
    {"ratio of one half, where mirrored legs tie", DividerTarget::FromRatio(0.5), true, {}, 200},
    {"more families asked for than there are", DividerTarget::FromRatio(0.3), false, Totals(2000, 50000), 100000},
};

std::ostream& operator<<(std::ostream& out, const FamilyCase& c)
{
    return out << c.what;
}

class DividerFamilies : public testing::TestWithParam<FamilyCase> { };

TEST_P(DividerFamilies, ListsTheBestOfEachDecadeFamilyAsABruteForceDoes)
{
    const FamilyCase& c = GetParam();
    const LegTable legs = FourDecades(c.pairs);
    const DividerRequest request{.target = c.target, .limits = c.limits};
    const DividerFindings found = RunDividerRequest(request, legs, legs, c.count);
    const std::vector<DividerResult> expected = OnePerFamilyByBruteForce(request, legs, legs, c.count);
    ASSERT_EQ(found.results.size(), expected.size());
    // Rows and results run in parallel, one row for each result, and both lengths must hold before
    // the loop indexes them.
    ASSERT_EQ(found.rows.size(), expected.size());
    for (size_t n = 0; n < expected.size(); ++n) {
        // Leg positions are compared, not ohms, so the pipeline must also break ties the way
        // FindDividers does.
        EXPECT_EQ(found.results[n].top, expected[n].top) << "rank " << n + 1;
        EXPECT_EQ(found.results[n].bottom, expected[n].bottom) << "rank " << n + 1;
        EXPECT_EQ(found.rows[n].top, legs.Label(expected[n].top)) << "rank " << n + 1;
    }
}

// The descriptions contain spaces, which GoogleTest does not accept in a test name, so they go
// through CaseName first.
INSTANTIATE_TEST_SUITE_P(Cases, DividerFamilies, testing::ValuesIn(kFamilyCases),
                         [](const testing::TestParamInfo<FamilyCase>& info) { return CaseName(info.param.what); });

// With all decades asked for, the pipeline lists what the search finds, decades and all.
TEST(DividerFamilies, AllDecadesListsEveryDivider)
{
    const LegTable legs = FourDecades(false);
    // The limits are left at their defaults, matching the empty limits given to FindDividers
    // below.
    const DividerRequest request{.target = DividerTarget::FromVinVout(12, 3.3), .allDecades = true};
    const DividerFindings found = RunDividerRequest(request, legs, legs, 30);
    const std::vector<DividerResult> expected = FindDividers(request.target, legs, legs, {}, 30);
    ASSERT_EQ(found.results.size(), expected.size());
    for (size_t n = 0; n < expected.size(); ++n) EXPECT_EQ(found.results[n].top, expected[n].top);
}

// A run with a Monte Carlo yield as the Dividers window's progress bar follows it: the search
// fills the first half, each listed divider's builds a step of the second, up to the whole.
TEST(DividerRunProgress, TheSearchFillsTheFirstHalfAndEachYieldAStepOfTheSecond)
{
    const LegTable legs = FourDecades(true);
    DividerRequest request{.target = DividerTarget::FromVinVout(12, 3.3)};
    request.yield = YieldRequest{.settings = {.builds = 1000}, .withinPercent = 2};
    std::vector<double> told;
    const DividerFindings found
        = RunDividerRequest(request, legs, legs, 50, {}, [&told](double done) { told.push_back(done); });
    ASSERT_EQ(found.rows.size(), 50u);
    const auto yields = std::find_if(told.begin(), told.end(), [](double done) { return done > 0.5; });
    EXPECT_NE(yields, told.begin());
    EXPECT_TRUE(std::all_of(told.begin(), yields, [](double done) { return done >= 0 && done <= 0.5; }));
    EXPECT_EQ(told.end() - yields, 50);
    EXPECT_TRUE(std::is_sorted(yields, told.end()));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1.0);
}

// A stop requested in the search, or between the listed dividers' Monte Carlo runs, ends the
// run with no findings.
TEST(DividerRunStop, LeavesNoFindingsInTheSearchAndAmongTheYields)
{
    const LegTable legs = FourDecades(true);
    DividerRequest request{.target = DividerTarget::FromVinVout(12, 3.3)};
    request.yield = YieldRequest{.settings = {.builds = 1000}, .withinPercent = 2};
    for (const double stopAt : {0.0, 0.75}) {
        std::stop_source stop;
        const DividerFindings found = RunDividerRequest(request, legs, legs, 50, stop.get_token(), [&](double done) {
            if (done >= stopAt) stop.request_stop();
        });
        EXPECT_TRUE(stop.stop_requested()) << stopAt;
        EXPECT_TRUE(found.results.empty()) << stopAt;
        EXPECT_TRUE(found.rows.empty()) << stopAt;
    }
}

// The bounds a request gets from what was given: the default total only when neither a total
// nor a current bound was, and none at all for a total given without bounds.
struct DefaultBoundsCase {
    const char* what;
    // Absent and present without bounds are different inputs: nullopt leaves the default total in
    // force, while a default-made BoundsText lifts it.
    std::optional<BoundsText> total;
    std::optional<BoundsText> current;
    // An open end is expected as 0 below and INFINITY above; equal infinities compare equal, so
    // exact checks work for these too.
    double minTotal;
    double maxTotal;
};

const DefaultBoundsCase kDefaultBoundsCases[] = {
    {"neither total nor current bounds the total by default", std::nullopt, std::nullopt, kDefaultMinTotal,
     kDefaultMaxTotal},
    {"a total without bounds lifts the default", BoundsText{}, std::nullopt, 0, INFINITY},
    {"a current bound replaces the default", std::nullopt, BoundsText{"100u", "1m"}, 0, INFINITY},
    {"a total bound replaces both default bounds", BoundsText{"10k", ""}, std::nullopt, 10e3, INFINITY},
};

TEST(DividerRequestReading, BoundsTheTotalByDefaultOnlyWhenNothingElseBoundsIt)
{
    for (const DefaultBoundsCase& c : kDefaultBoundsCases) {
        // A fresh text for each case keeps one case's bounds out of the next. Vin and vout stay
        // the same, so only the total and current decide the outcome.
        DividerRequestText text;
        text.vin = "12";
        text.vout = "3.3";
        text.total = c.total;
        text.current = c.current;
        const DividerRequest request = ReadDividerRequest(text);
        EXPECT_EQ(request.limits.minTotal, c.minTotal) << c.what;
        EXPECT_EQ(request.limits.maxTotal, c.maxTotal) << c.what;
    }
}

}  // namespace
