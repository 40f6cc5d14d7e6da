/*
 * Runs the calculator with small candidate lists and checks which pairs it forms, which value
 * becomes R1, how the deviation is computed and how results are ordered. Each test fills the
 * lists, calls Run with shape bits and a required value, then reads the results. A record names
 * its resistors by index, so the tests either look the value up in the calculator's table or
 * compare with IndexOf. One test adds the three-resistor shapes, because they are built on the
 * same pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::CandidatesOf;
using engine_test::IndexOf;
using engine_test::QuietCalculator;

// A pair as the results show it: the R1 value, then the R2 value.
using ShownPair = std::pair<double, double>;

// The test sorts the pairs it finds before comparing, so `expected` has to be sorted by R1 value,
// then by R2 value.
struct ShownPairsCase {
    const char* name;
    CandidateList r1;
    CandidateList r2;
    std::vector<ShownPair> expected;  // in ascending order
};

// A pair is dropped only when the lists can also form it the other way round with the larger value
// as R1. In the last case (1000, 2200) gives way to (2200, 1000), but (1000, 4700) stays because
// the R1 list has no 4700: 2 * 3 - 1 = 5 pairs.
TEST(TwoResistorSearch, FormsEachTwoValuesTheListsAllowOnceKeepingTheirPositions)
{
    const ShownPairsCase cases[] = {
        {"larger R1", CandidatesOf({2200}), CandidatesOf({1000}), {{2200, 1000}}},
        {"smaller R1 stays R1", CandidatesOf({1000}), CandidatesOf({2200}), {{1000, 2200}}},
        {"equal values", CandidatesOf({4700}), CandidatesOf({4700}), {{4700, 4700}}},
        {"no R2", CandidatesOf({4700}), {}, {}},
        {"a smaller R1 and a larger one",
         CandidatesOf({1000, 4700}),
         CandidatesOf({2200}),
         {{1000, 2200}, {4700, 2200}}},
        {"two values both lists hold are paired once, the larger as R1",
         CandidatesOf({1000, 2200}),
         CandidatesOf({1000, 2200, 4700}),
         {{1000, 1000}, {1000, 4700}, {2200, 1000}, {2200, 2200}, {2200, 4700}}},
    };
    for (const ShownPairsCase& c : cases) {
        QuietCalculator calculator;
        calculator.r1Candidates = c.r1;
        calculator.r2Candidates = c.r2;
        for (NetType shape : {NetSeries, NetParallel}) {
            calculator.Run(shape, 0);
            std::vector<ShownPair> shown;
            for (const NetResult& result : calculator.Results()) {
                const double a = calculator.Values()[result.r1].value;
                const double b = calculator.Values()[result.r2].value;
                const double smaller = std::min(a, b);
                const double larger = std::max(a, b);
                EXPECT_EQ(result.type, shape);
                // The comparison is exact, so the search has to compute the parallel value as
                // product over sum. An equivalent formula such as 1 / (1 / a + 1 / b) may round
                // differently in the last bit.
                EXPECT_EQ(result.value, shape == NetSeries ? smaller + larger : (smaller * larger) / (smaller + larger))
                    << c.name << ", " << NetTypeName(shape);
                // -1 marks a resistor the shape does not use.
                EXPECT_EQ(result.r3, -1);
                shown.emplace_back(a, b);
            }
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(shown, c.expected) << c.name << ", " << NetTypeName(shape);
        }
    }
}

struct SameValuesCase {
    const char* name;
    CandidateList r1;
    CandidateList r2;
};

// Lists of the same values (the "= R1" box, or the same values given twice) pair each two values
// once with the larger as R1, in every shape built on a pair.
TEST(TwoResistorSearch, ListsOfTheSameValuesPairTheLargerAsR1InEveryShape)
{
    const CandidateList values = CandidatesOf({1000, 2200, 4700});
    const SameValuesCase cases[] = {
        {"one list for both", values, values},
        {"the same values in another order", values, CandidatesOf({4700, 1000, 2200})},
    };
    for (const SameValuesCase& c : cases) {
        QuietCalculator calculator;
        calculator.r1Candidates = c.r1;
        calculator.r2Candidates = c.r2;
        calculator.r3Candidates = CandidatesOf({1000, 10000});
        calculator.Run(kAllTwoAndThreeResistorShapes, 0);
        // With no results the loop below would check nothing.
        ASSERT_FALSE(calculator.Results().empty());
        std::set<std::pair<int, int>> pairs;
        for (const NetResult& result : calculator.Results()) {
            // Indices rise with the values, so this says that R1 is the larger or an equal value.
            EXPECT_GE(result.r1, result.r2) << c.name << ", " << NetTypeName(result.type);
            // The pairs are collected from one shape, where R3 does not repeat them. Three values
            // give 3 * 4 / 2 = 6.
            if (result.type == NetSeries) {
                pairs.emplace(result.r1, result.r2);
            }
        }
        const int k1 = IndexOf(1000), k22 = IndexOf(2200), k47 = IndexOf(4700);
        EXPECT_EQ(pairs,
                  (std::set<std::pair<int, int>>{{k1, k1}, {k22, k1}, {k22, k22}, {k47, k1}, {k47, k22}, {k47, k47}}))
            << c.name;
    }
}

// The order follows the size of the deviation, not its sign: 0, then 1400 too low, then 2100 too
// high.
TEST(NearestSearch, ListsEveryR1CandidateClosestFirst)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({3300, 4700, 6800});
    calculator.Run(NetNearest, 4700);
    const std::vector<NetResult> results = calculator.ResultList();
    ASSERT_EQ(results.size(), 3u);
    const double expectedValues[] = {4700, 3300, 6800};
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
    for (double required : {0.0, 500.0, 1e12}) {
        calculator.Run(NetNearest | NetParallel | NetSeries, required);
        // Two values give 2 single results and 2 * 3 / 2 = 3 pairs for each of the two pair
        // shapes.
        ASSERT_EQ(calculator.Results().size(), 2u + 3u + 3u);
        for (const NetResult& result : calculator.Results()) {
            // At 0 the delta is the value itself, at 500 the pair 1000 || 1000 hits exactly, and
            // at 1e12 each delta is negative.
            EXPECT_EQ(result.delta, result.value - required) << NetTypeName(result.type);
            EXPECT_EQ(result.absDelta, std::fabs(result.delta));
        }
    }
}

// R2 is the same in both cases, so the expected order changes with the R1 list alone.
struct TieOrderCase {
    CandidateList r1;
    std::vector<double> expectedValues;
};

TEST(TwoResistorSearch, EqualDeviationsKeepTheOrderOfTheLists)
{
    // With R2 {2200, 1000} and 4350 required, 4400 and 4300 lie 50 ohms off, 3200 and 5500 1150
    // ohms: each tie is listed in production order, by R1 candidate, then by R2 candidate.
    const TieOrderCase cases[] = {
        {CandidatesOf({2200, 3300}), {4400, 4300, 3200, 5500}},
        {CandidatesOf({3300, 2200}), {4300, 4400, 5500, 3200}},
    };
    // With 3300 first, 3300 + 1000 = 4300 is produced before 2200 + 2200 = 4400, and 5500 before
    // 3200. A sort that did not keep the order of equal deviations could swap them.
    for (const TieOrderCase& c : cases) {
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
