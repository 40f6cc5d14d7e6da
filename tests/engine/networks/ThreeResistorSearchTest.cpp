/*
 * Forms resistor pairs into a set ordered by value and checks which of them the search combines
 * with each R3. The fixture tests build `pairs` from a pair table, run the search into a temporary
 * result set and compare the index pairs it filed, in filing order, with expected positions of the
 * pair set. The window they describe holds up to 100 pairs around the pair value that would meet
 * the requirement exactly. The later tests go through the calculator instead and look at values,
 * counts and deltas. `pairs` must be built before a fixture test runs the search; another Build
 * replaces its content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/networks/PairCandidateSet.h"
#include "engine/networks/PairTable.h"
#include "engine/networks/ThreeResistorSearch.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::CandidatesOf;
using engine_test::CandidatesOfIndices;
using engine_test::IndexOf;
using engine_test::QuietCalculator;

// One decade of E24 values, 1 to 9.1 kilohms: with itself it forms 24 * 25 / 2 = 300 pairs.
CandidateList KilohmDecade()
{
    std::vector<int> indices;
    // 24 consecutive indices of the value table. The positions expected below, up to 299, rest on
    // this count.
    for (int i = 72; i < 96; ++i) {
        indices.push_back(i);
    }
    return CandidatesOfIndices(indices);
}

// Runs the search itself, so a test sees which pairs were combined with R3 and in which order.
class ThreeResistorSearchTest : public ::testing::Test {
protected:
    // Combines the current `pairs` with the R3 candidates and returns the (R1, R2) indices of the
    // records in filing order. R3 is left out, so a pair combined with three R3 values appears
    // three times.
    std::vector<std::pair<int, int>> PairsCombined(NetType shape, const CandidateList& r3, double required)
    {
        ShapeResultSet results;
        ThreeResistorSearch(pool, tripleKeys).Run(shape, pairs, r3, required, results);
        // The key set belongs to the fixture and serves each run of a test, so a run has to hand
        // it back empty.
        EXPECT_TRUE(tripleKeys.empty());
        std::vector<std::pair<int, int>> combined;
        for (const RecordSegment& segment : results.Segments()) {
            for (size_t i = 0; i < segment.count; ++i) {
                combined.emplace_back(segment.first[i].r1, segment.first[i].r2);
            }
        }
        // `combined` holds copies of the indices by now. The set lets go of its segments before
        // the pool takes back the records they point to.
        results.Clear();
        pool.ReleaseAll();
        return combined;
    }

    // The pairs at `positions` of the pair set, in that order.
    std::vector<std::pair<int, int>> PairsAt(const std::vector<size_t>& positions) const
    {
        std::vector<std::pair<int, int>> selected;
        for (size_t position : positions) {
            selected.emplace_back(pairs[position].r1, pairs[position].r2);
        }
        return selected;
    }

    // Positions(9, 10, true) gives 9, 8, ... 0. Downwards, `from` must be at least count - 1, or
    // the unsigned subtraction wraps around.
    static std::vector<size_t> Positions(size_t from, size_t count, bool downwards)
    {
        std::vector<size_t> positions;
        for (size_t i = 0; i < count; ++i) {
            positions.push_back(downwards ? from - i : from + i);
        }
        return positions;
    }

    // Declared before the two tables because they are built from it, and members are initialised
    // in the order of declaration.
    const BaseValueTable values;
    const SeriesPairTable seriesPairs{values};
    const ParallelPairTable parallelPairs{values};
    NetResultPool pool;
    TripleKeySet tripleKeys;
    PairCandidateSet pairs;
};

struct PairSetCase {
    const char* name;
    CandidateList r1;
    CandidateList r2;
    size_t expectedSize;
};

// Pairs of equal value stand in the order the lists form them: by R1 candidate, then by R2
// candidate, also where a smaller R1 forms a pair with a larger R2.
TEST_F(ThreeResistorSearchTest, PairSetIsOrderedByValueWithTiesInListOrder)
{
    // The third case ties 10 + 22 with 20 + 12, again at 32. In the last two cases the lists share
    // no value, so the full 2 * 2 = 4 pairs are formed.
    const PairSetCase cases[] = {
        {"one decade with itself: 24 * 25 / 2 pairs", KilohmDecade(), KilohmDecade(), 300},
        // 10 + 22 = 12 + 20 = 32.
        {"R1 below R2: tie of two smaller R1s", CandidatesOf({10, 12}), CandidatesOf({20, 22}), 4},
        {"tie of a smaller and a larger R1", CandidatesOf({10, 20}), CandidatesOf({12, 22}), 4},
    };
    for (const PairSetCase& c : cases) {
        pairs.Build(c.r1, c.r2, seriesPairs);
        ASSERT_EQ(pairs.size(), c.expectedSize) << c.name;
        // Without a tie the loop would pass and say nothing about the order of equal values, so a
        // case that has none fails.
        bool tied = false;
        for (size_t i = 1; i < pairs.size(); ++i) {
            const double before = pairs[i - 1].value;
            const double after = pairs[i].value;
            ASSERT_LE(before, after) << c.name;
            if (before == after) {
                tied = true;
                // The lists are given in ascending order, so ascending indices are list order: at
                // 32 ohms (10, 22) comes before (12, 20). The strict comparison also rejects a
                // pair listed twice.
                EXPECT_LT(std::pair(pairs[i - 1].r1, pairs[i - 1].r2), std::pair(pairs[i].r1, pairs[i].r2)) << c.name;
            }
        }
        EXPECT_TRUE(tied) << c.name << ": no pairs of equal value to order";
    }
}

// The window starts at the split point, the first pair not below the target, and takes up to 50
// pairs upwards, then those below it. Where one side runs out, the other makes up the difference,
// so that 100 pairs are combined in each case here.
TEST_F(ThreeResistorSearchTest, WindowAtTheEdgesOfThePairSet)
{
    // "(R1 || R2) + R3": R3 in series, so the target pair value is |R3 - required|.
    const CandidateList decade = KilohmDecade();
    pairs.Build(decade, decade, parallelPairs);
    ASSERT_EQ(pairs.size(), 300u);
    const CandidateList r3 = CandidatesOf({1000});
    const size_t tenFromEnd = pairs.size() - 10;
    // The neighbours of both split points must differ in value. If they were equal, the halfway
    // value would equal both and the split point would not lie between them.
    ASSERT_LT(double{pairs[tenFromEnd - 1].value}, double{pairs[tenFromEnd].value});
    ASSERT_LT(double{pairs[9].value}, double{pairs[10].value});
    // Halfway between two pairs, so that rounding cannot move the split point.
    const double justBelowTenFromEnd = (pairs[tenFromEnd - 1].value + pairs[tenFromEnd].value) / 2;
    const double justBelowTen = (pairs[9].value + pairs[10].value) / 2;

    struct WindowCase {
        const char* name;
        double required;
        std::vector<size_t> expectedPositions;
    };
    // The split point at 290 leaves 10 pairs above it, so 290 to 299 are followed by 90 from
    // below, 289 down to 200.
    std::vector<size_t> nearEnd = Positions(tenFromEnd, 10, false);
    const std::vector<size_t> below = Positions(tenFromEnd - 1, 90, true);
    nearEnd.insert(nearEnd.end(), below.begin(), below.end());
    // 50 upwards, the 10 below, then 40 more upwards.
    std::vector<size_t> nearStart = Positions(10, 50, false);
    // Below this split point lie positions 9 to 0, 40 short of half a window; 60 to 99 fill the
    // gap.
    const std::vector<size_t> first = Positions(9, 10, true);
    const std::vector<size_t> more = Positions(60, 40, false);
    nearStart.insert(nearStart.end(), first.begin(), first.end());
    nearStart.insert(nearStart.end(), more.begin(), more.end());
    // With R3 = 1000 the targets are 0, 999000 and the two halfway values, to which 1000 is added
    // here because the search takes it off again.
    const WindowCase cases[] = {
        {"target below the smallest pair", 1000, Positions(0, 100, false)},
        {"target above the largest pair", 1e6, Positions(299, 100, true)},
        {"split point 10 from the end", 1000 + justBelowTenFromEnd, nearEnd},
        {"split point 10 from the start", 1000 + justBelowTen, nearStart},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(PairsCombined(NetParallelSeries, r3, c.required), PairsAt(c.expectedPositions)) << c.name;
    }
}

// With enough pairs on both sides the window is symmetric: 150 to 199 upwards, then 149 down to
// 100.
TEST_F(ThreeResistorSearchTest, WindowTakesFiftyOnEachSideOfTheSplitPoint)
{
    const CandidateList decade = KilohmDecade();
    pairs.Build(decade, decade, seriesPairs);
    const size_t split = 150;
    ASSERT_LT(double{pairs[split - 1].value}, double{pairs[split].value});
    std::vector<size_t> expected = Positions(split, 50, false);
    const std::vector<size_t> below = Positions(split - 1, 50, true);
    expected.insert(expected.end(), below.begin(), below.end());
    // "R1 + R2 + R3" with R3 = 1000: the target is required - 1000.
    const double target = (pairs[split - 1].value + pairs[split].value) / 2;
    EXPECT_EQ(PairsCombined(NetSeries3, CandidatesOf({1000}), 1000 + target), PairsAt(expected));
}

// The pair would need 1 / pair = 1 / required - 1 / R3 = 0, an infinite resistance. The split
// point therefore lies past the last pair and the window runs from 299 down to 200.
TEST_F(ThreeResistorSearchTest, ParallelR3EqualToRequiredEvaluatesTheLargestPairs)
{
    const CandidateList decade = KilohmDecade();
    pairs.Build(decade, decade, parallelPairs);
    EXPECT_EQ(PairsCombined(NetParallel3, CandidatesOf({100000}), 100000), PairsAt(Positions(299, 100, true)));
}

TEST_F(ThreeResistorSearchTest, FewerThanAWindowOfPairsAreAllCombinedWithEachR3)
{
    const CandidateList list = CandidatesOf({1000, 2200, 4700, 10000});  // 10 pairs
    const CandidateList r3 = CandidatesOf({100, 1000, 100000});
    // Each shape needs the table of its inner pair: series pairs for R3 in parallel, parallel
    // pairs for R3 in series.
    for (const auto& [shape, table] : {std::pair<NetType, const PairTable*>{NetSeriesParallel, &seriesPairs},
                                       std::pair<NetType, const PairTable*>{NetParallelSeries, &parallelPairs}}) {
        pairs.Build(list, list, *table);
        ASSERT_EQ(pairs.size(), 10u);
        const auto combined = PairsCombined(shape, r3, 4700);
        EXPECT_EQ(combined.size(), 30u) << NetTypeName(shape);
        // 10 pairs with 3 R3 values make 30 records, but just 10 distinct (R1, R2), so no pair is
        // left out for the sake of another.
        EXPECT_EQ(std::set(combined.begin(), combined.end()).size(), 10u) << NetTypeName(shape);
    }
}

// The values are sorted so that a comparison does not depend on the order in which the calculator
// lists its results.
std::vector<double> ValuesOf(const QuietCalculator& calculator)
{
    std::vector<double> values;
    for (const NetResult& result : calculator.Results()) {
        values.push_back(result.value);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Two values give four multisets of three: 3 * 1000, 2 * 1000 + 2200, 1000 + 2 * 2200 and 3 *
// 2200. Unfiltered, 3 pairs with 2 R3 values would give 6 results, 4200 and 5400 twice each.
TEST(ThreeResistorShapes, SymmetricShapesListEachMultisetOfValuesOnce)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000, 2200});
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    calculator.Run(NetSeries3, 0);
    EXPECT_EQ(ValuesOf(calculator), (std::vector<double>{3000, 4200, 5400, 6600}));
    calculator.Run(NetParallel3, 0);
    EXPECT_EQ(calculator.Results().size(), 4u);
    // The other two shapes have no filter: 3 pairs with each of 2 R3 values.
    calculator.Run(NetSeriesParallel, 0);
    EXPECT_EQ(calculator.Results().size(), 6u);
    calculator.Run(NetParallelSeries, 0);
    EXPECT_EQ(calculator.Results().size(), 6u);
}

struct DeltaCase {
    double required;
    double expectedDelta;
};

// 1000 || 1000 is 500, and 4300 in series makes 4800. Against 4900 the delta is -100: a result
// that is too small has a negative delta, while absDelta drops the sign.
TEST(ThreeResistorShapes, DeltaIsValueMinusRequired)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000});
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = CandidatesOf({4300});
    for (const DeltaCase& c : {DeltaCase{4800, 0}, DeltaCase{4900, -100}, DeltaCase{4700, 100}}) {
        calculator.Run(NetParallelSeries, c.required);
        ASSERT_EQ(calculator.Results().size(), 1u);
        const NetResult& result = calculator.Results()[0];
        EXPECT_EQ(result.type, NetParallelSeries);
        EXPECT_EQ(result.r1, IndexOf(1000));
        EXPECT_EQ(result.r2, IndexOf(1000));
        EXPECT_EQ(result.r3, IndexOf(4300));
        EXPECT_EQ(result.value, 4800);
        EXPECT_EQ(result.delta, c.expectedDelta) << "required " << c.required;
        EXPECT_EQ(result.absDelta, std::abs(c.expectedDelta));
    }
}

TEST(ThreeResistorShapes, NoPairsOrNoR3GiveNoResults)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000});
    calculator.r2Candidates.clear();  // no pair
    calculator.r3Candidates = CandidatesOf({4700});
    calculator.Run(0x78, 4700);
    EXPECT_TRUE(calculator.Results().empty());
    // R2 is filled again before R3 is cleared, so that the second run does have a pair and lacks
    // nothing but R3.
    calculator.r2Candidates = CandidatesOf({1000});
    calculator.r3Candidates.clear();
    calculator.Run(0x78, 4700);
    EXPECT_TRUE(calculator.Results().empty());
}

}  // namespace
