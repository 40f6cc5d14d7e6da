/*
 * Checks the one- and two-resistor searches: which pairs they form, what each record holds and in
 * what order the results come. A test fills the candidate lists, calls Run with a mask of network
 * types and a required value, and reads the results. Run resets the calculator first but the
 * candidate lists stay, so one calculator can serve several runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/engine/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::CandidatesOf;
using engine_test::IndexOf;
using engine_test::QuietCalculator;

struct PairCase {
    const char* name;
    CandidateList r1;
    CandidateList r2;
    double seriesValue;  // 0: no result expected
    double parallelValue;  // 0: no result expected
};

TEST(TwoResistorSearch, FormsAPairOnlyWhenR1IsNotSmallerThanR2)
{
    // Both lists hold at most one value, so a case yields one result per network type or none.
    // 2200 over 1000 gives 3200 in series and 687.5 in parallel; swapped, the pair is dropped.
    const PairCase cases[] = {
        {"larger R1", CandidatesOf({2200}), CandidatesOf({1000}), 3200, 687.5},
        {"smaller R1", CandidatesOf({1000}), CandidatesOf({2200}), 0, 0},
        {"equal values", CandidatesOf({4700}), CandidatesOf({4700}), 9400, 2350},
        {"no R2", CandidatesOf({4700}), {}, 0, 0},
    };
    for (const PairCase& c : cases) {
        QuietCalculator calculator;
        calculator.r1Candidates = c.r1;
        calculator.r2Candidates = c.r2;
        // Both types run on the same calculator, so a series record left over from the first run
        // would show as a second result in the parallel run.
        for (const auto& [mask, expected] :
             {std::pair{NetSeries, c.seriesValue}, std::pair{NetParallel, c.parallelValue}}) {
            // The required value sets deviations and order but filters nothing, so 0 serves here.
            calculator.Run(mask, 0);
            const std::vector<NetResult> results = calculator.ResultList();
            if (expected == 0) {
                EXPECT_TRUE(results.empty()) << c.name << ", " << NetTypeName(mask);
                continue;
            }
            ASSERT_EQ(results.size(), 1u) << c.name << ", " << NetTypeName(mask);
            EXPECT_EQ(results[0].type, mask);
            EXPECT_EQ(results[0].value, expected) << c.name << ", " << NetTypeName(mask);
            // Records hold indices into the value table, not positions in the candidate list. The
            // case with an empty R2 list has already left through the continue above, so c.r2[0]
            // exists.
            EXPECT_EQ(results[0].r1, c.r1[0].index);
            EXPECT_EQ(results[0].r2, c.r2[0].index);
            EXPECT_EQ(results[0].r3, -1);
        }
    }
}

TEST(TwoResistorSearch, IdenticalListsGiveEveryUnorderedPairOnceWithTheLargerAsR1)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000, 2200, 4700});
    // With equal lists, 3 * 3 = 9 combinations shrink to 6, because a pair such as 1000 with 2200
    // is kept only with 2200 as R1.
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.Run(NetSeries, 0);
    std::vector<std::pair<int, int>> pairs;
    for (const NetResult& result : calculator.Results()) {
        EXPECT_GE(result.r1, result.r2);
        pairs.emplace_back(result.r1, result.r2);
    }
    // Results arrive ordered by deviation; sorting by index makes the comparison independent of
    // that.
    std::sort(pairs.begin(), pairs.end());
    const int k1 = IndexOf(1000), k22 = IndexOf(2200), k47 = IndexOf(4700);
    EXPECT_EQ(pairs,
              (std::vector<std::pair<int, int>>{{k1, k1}, {k22, k1}, {k22, k22}, {k47, k1}, {k47, k22}, {k47, k47}}));
}

TEST(NearestSearch, ListsEveryR1CandidateClosestFirst)
{
    // The R2 and R3 lists stay empty, as this search draws on R1 alone.
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({3300, 4700, 6800});
    calculator.Run(NetNearest, 4700);
    const std::vector<NetResult> results = calculator.ResultList();
    ASSERT_EQ(results.size(), 3u);
    const double expectedValues[] = {4700, 3300, 6800};
    // The sign tells the side: 3300 - 4700 = -1400 and 6800 - 4700 = 2100. The order goes by size,
    // so 3300 comes before 6800.
    const double expectedDeltas[] = {0, -1400, 2100};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i].type, NetNearest);
        EXPECT_EQ(results[i].value, expectedValues[i]);
        EXPECT_EQ(results[i].delta, expectedDeltas[i]);
        EXPECT_EQ(results[i].absDelta, std::fabs(expectedDeltas[i]));
        EXPECT_EQ(results[i].r1, IndexOf(expectedValues[i]));
        EXPECT_EQ(results[i].r2, -1);
        EXPECT_EQ(results[i].r3, -1);
    }
}

TEST(TwoResistorSearch, DeltaIsValueMinusRequired)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000, 2200});
    calculator.r2Candidates = calculator.r1Candidates;
    // 500 is hit exactly by 1000 || 1000, giving a delta of 0, while 1e12 lies above every result
    // and makes all deltas negative.
    for (double required : {0.0, 500.0, 1e12}) {
        calculator.Run(NetNearest | NetParallel | NetSeries, required);
        // Two single values, then three pairs in parallel and three in series from two values.
        ASSERT_EQ(calculator.Results().size(), 2u + 3u + 3u);
        for (const NetResult& result : calculator.Results()) {
            EXPECT_EQ(result.delta, result.value - required) << NetTypeName(result.type);
            EXPECT_EQ(result.absDelta, std::fabs(result.delta));
        }
    }
}

struct TieCase {
    CandidateList r1;
    std::vector<double> expectedValues;
};

TEST(TwoResistorSearch, EqualDeviationsKeepTheOrderOfTheLists)
{
    // With R2 {2200, 1000} and 4350 required, 4400 and 4300 lie 50 ohms off, 3200 and 5500 1150
    // ohms: each tie is listed in production order, by R1 candidate, then by R2 candidate.
    const TieCase cases[] = {
        {CandidatesOf({2200, 3300}), {4400, 4300, 3200, 5500}},
        {CandidatesOf({3300, 2200}), {4300, 4400, 5500, 3200}},
    };
    // In the first case the sums are produced as 4400, 3200, 5500, 4300. Ordering by deviation
    // must leave equal ones as they were, so 4400 stays ahead of 4300 and 3200 ahead of 5500.
    // Swapping the R1 list reverses both ties.
    for (const TieCase& c : cases) {
        QuietCalculator calculator;
        calculator.r1Candidates = c.r1;
        calculator.r2Candidates = CandidatesOf({2200, 1000});
        calculator.Run(NetSeries, 4350);
        std::vector<double> values;
        for (const NetResult& result : calculator.Results()) {
            values.push_back(result.value);
        }
        EXPECT_EQ(values, c.expectedValues) << "R1 list starting with " << c.r1[0].value;
    }
}

}  // namespace
