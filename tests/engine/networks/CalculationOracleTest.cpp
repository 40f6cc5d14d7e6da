#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "tests/engine/networks/EngineTestSupport.h"
#include "tests/engine/networks/LiteralModel.h"

using namespace zorvik;

namespace {

using engine_test::AllValues;
using engine_test::CandidatesOfIndices;
using engine_test::LiteralModel;
using engine_test::QuietCalculator;
using engine_test::SameResult;

constexpr uint32_t kEveryShape = 0x7F;

void ExpectSameResults(const std::vector<NetResult>& actual, const std::vector<NetResult>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        const NetResult& a = actual[i];
        const NetResult& e = expected[i];
        ASSERT_TRUE(SameResult(a, e)) << "result " << i << ": got " << NetTypeName(a.type) << " " << a.r1 << "/" << a.r2
                                      << "/" << a.r3 << " value " << a.value << ", expected " << NetTypeName(e.type)
                                      << " " << e.r1 << "/" << e.r2 << "/" << e.r3 << " value " << e.value;
    }
}

// Random candidate lists: mostly ascending without repeats as the main window makes them, but
// also in any order with repeats, which the engine accepts as well. The values come from entries
// `lowest` to `highest` of `table` (by default the E24 table).
CandidateList RandomList(std::mt19937& random, size_t maxSize, int lowest = 0, int highest = BaseValueTable::kLastIndex,
                         const ValueTable& table = *SharedBaseValueTable())
{
    std::uniform_int_distribution<size_t> size(0, maxSize);
    std::uniform_int_distribution<int> index(lowest, highest);
    std::vector<int> indices(size(random));
    for (int& i : indices) {
        i = index(random);
    }
    if (random() % 3 != 0) {
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    }
    return CandidatesOfIndices(indices, table);
}

double RandomRequired(std::mt19937& random)
{
    static const BaseValueTable table;
    switch (random() % 4) {
    case 0: return table[static_cast<int>(random() % BaseValueTable::kSize)].value;
    case 1: return 0.0;
    default: return std::pow(10.0, std::uniform_real_distribution<double>(-0.5, 9.5)(random));
    }
}

// Runs every shape `rounds` times on random lists (fixed seed) of the calculator's value table
// and a random required value, handing the required value to `check` after each calculation.
template <class Check>
void ForRandomCalculations(QuietCalculator& calculator, unsigned seed, int rounds, size_t maxListSize, Check check)
{
    std::mt19937 random(seed);
    const ValueTable& table = calculator.Values();
    for (int round = 0; round < rounds; ++round) {
        calculator.r1Candidates = RandomList(random, maxListSize, 0, table.size() - 1, table);
        calculator.r2Candidates = RandomList(random, maxListSize, 0, table.size() - 1, table);
        calculator.r3Candidates = RandomList(random, maxListSize, 0, table.size() - 1, table);
        const double required = RandomRequired(random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", required " << required);
        calculator.Run(kEveryShape, required);
        check(required);
    }
}

TEST(CalculationOracle, AgreesWithTheLiteralAlgorithmOnRandomLists)
{
    const LiteralModel model;
    QuietCalculator calculator;
    ForRandomCalculations(calculator, 20240611, 60, 30, [&](double required) {
        ExpectSameResults(calculator.ResultList(),
                          model.Calculate(calculator.r1Candidates, calculator.r2Candidates, calculator.r3Candidates,
                                          kEveryShape, required));
    });
}

// The precise series and a stock list have tables of their own; searches, windows, repeated
// triples and merge order must be those of E24 all the same.
TEST(CalculationOracle, AgreesWithTheLiteralAlgorithmOnOtherValueTables)
{
    const std::pair<const char*, std::shared_ptr<const ValueTable>> tables[] = {
        {"E96", SeriesTable(SeriesKind::E96)},
        {"stock", engine_test::StockDrawer()},
    };
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        const LiteralModel model(*table);
        QuietCalculator calculator;
        calculator.SetValueTable(table);
        ForRandomCalculations(calculator, 20240612, 30, 40, [&](double required) {
            ExpectSameResults(calculator.ResultList(),
                              model.Calculate(calculator.r1Candidates, calculator.r2Candidates, calculator.r3Candidates,
                                              kEveryShape, required));
        });
    }
}

TEST(CalculationOracle, AgreesWithTheLiteralAlgorithmOnTheFullCalculation)
{
    const LiteralModel model;
    QuietCalculator calculator;
    calculator.r1Candidates = AllValues();
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    for (double required : {4700.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "required " << required);
        calculator.Run(kEveryShape, required);
        ExpectSameResults(calculator.ResultList(),
                          model.Calculate(calculator.r1Candidates, calculator.r2Candidates, calculator.r3Candidates,
                                          kEveryShape, required));
    }
}

// --- Brute force: each result against its direct computation ---------------------------------

struct Shape {
    NetType type;
    bool seriesPair;
    bool r3InSeries;
    bool symmetric;
};

constexpr std::array<Shape, 4> kThreeResistorShapes = {{
    {NetSeries3, true, true, true},
    {NetParallel3, false, false, true},
    {NetSeriesParallel, true, false, false},
    {NetParallelSeries, false, true, false},
}};

// The value of two resistors as the pair tables compute it, the smaller value first.
double Pair(bool series, double x, double y)
{
    const double smaller = std::min(x, y);
    const double larger = std::max(x, y);
    return series ? smaller + larger : (smaller * larger) / (smaller + larger);
}

bool Holds(const CandidateList& list, const BaseValue& value)
{
    return std::any_of(list.begin(), list.end(), [&](const BaseValue& entry) { return entry.index == value.index; });
}

// The two table indices, smaller first: the pair whatever position each one stands in.
std::array<int, 2> Unordered(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

double Join(bool series, double pair, double r3)
{
    return series ? r3 + pair : (pair * r3) / (pair + r3);
}

std::array<int, 3> Sorted(int a, int b, int c)
{
    std::array<int, 3> triple = {a, b, c};
    std::sort(triple.begin(), triple.end());
    return triple;
}

class BruteForce : public ::testing::Test {
protected:
    void CheckTwoResistorResults(double required)
    {
        for (bool series : {false, true}) {
            const NetType type = series ? NetSeries : NetParallel;
            // R1 below R2 forms a pair unless the lists hold the two the other way round.
            std::vector<std::array<int, 2>> expected;
            std::set<std::array<int, 2>> allowed;
            for (const BaseValue& a : calculator.r1Candidates) {
                for (const BaseValue& b : calculator.r2Candidates) {
                    if (a.index >= b.index
                        || !(Holds(calculator.r1Candidates, b) && Holds(calculator.r2Candidates, a))) {
                        expected.push_back({a.index, b.index});
                    }
                    allowed.insert(Unordered(a.index, b.index));
                }
            }
            std::vector<std::array<int, 2>> produced;
            std::set<std::array<int, 2>> reached;
            for (const NetResult& result : calculator.Results()) {
                if (result.type != type) {
                    continue;
                }
                const double value = Pair(series, ValueOf(result.r2), ValueOf(result.r1));
                EXPECT_EQ(result.value, value) << NetTypeName(type) << " " << result.r1 << "/" << result.r2;
                EXPECT_EQ(result.delta, value - required);
                EXPECT_EQ(result.r3, -1);
                produced.push_back({result.r1, result.r2});
                reached.insert(Unordered(result.r1, result.r2));
            }
            std::sort(expected.begin(), expected.end());
            std::sort(produced.begin(), produced.end());
            EXPECT_EQ(produced, expected) << NetTypeName(type);
            // Whichever way round, every two values the lists allow are paired.
            EXPECT_EQ(reached, allowed) << NetTypeName(type);
        }
    }

    void CheckThreeResistorResults(const Shape& shape, double required)
    {
        std::vector<const NetResult*> results;
        for (const NetResult& result : calculator.Results()) {
            if (result.type == shape.type) {
                const double value
                    = Join(shape.r3InSeries, Pair(shape.seriesPair, ValueOf(result.r2), ValueOf(result.r1)),
                           ValueOf(result.r3));
                EXPECT_EQ(result.value, value) << NetTypeName(shape.type);
                EXPECT_EQ(result.delta, value - required) << NetTypeName(shape.type);
                results.push_back(&result);
            }
        }
        // Every R3, also one with which no pair reaches the required value, meets its best pair.
        for (const BaseValue& c : calculator.r3Candidates) {
            // The best deviation any pair gives with this R3, and the triples that give it.
            double best = std::numeric_limits<double>::infinity();
            std::vector<std::array<int, 3>> bestTriples;
            for (const BaseValue& a : calculator.r1Candidates) {
                for (const BaseValue& b : calculator.r2Candidates) {
                    const double deviation = std::fabs(
                        required - Join(shape.r3InSeries, Pair(shape.seriesPair, a.value, b.value), c.value));
                    if (deviation < best) {
                        best = deviation;
                        bestTriples.clear();
                    }
                    if (deviation == best) {
                        bestTriples.push_back({a.index, b.index, c.index});
                    }
                }
            }
            if (bestTriples.empty()) {
                continue;  // no pairs at all
            }
            const bool found = std::any_of(results.begin(), results.end(), [&](const NetResult* result) {
                return std::any_of(bestTriples.begin(), bestTriples.end(), [&](const std::array<int, 3>& t) {
                    if (shape.symmetric) {
                        // The same three values may stand under another R3, computed in another
                        // order: allow for the rounding of that.
                        return Sorted(result->r1, result->r2, result->r3) == Sorted(t[0], t[1], t[2])
                            && std::fabs(result->absDelta - best) <= 1e-9 * std::max(1.0, required);
                    }
                    // The pair may stand either way round.
                    return Unordered(result->r1, result->r2) == Unordered(t[0], t[1]) && result->r3 == t[2]
                        && result->absDelta == best;
                });
            });
            EXPECT_TRUE(found) << NetTypeName(shape.type) << ": R3 = " << c.value << " (index " << c.index
                               << ") not combined with its best pair, deviation " << best;
        }
    }

    // The value of an index of the table the calculator uses.
    double ValueOf(int index) const { return calculator.Values()[index].value; }

    QuietCalculator calculator;
};

TEST_F(BruteForce, EveryResultMatchesItsDirectComputationAndEachR3GetsItsBestPair)
{
    ForRandomCalculations(calculator, 1234, 80, 25, [&](double required) {
        CheckTwoResistorResults(required);
        for (const Shape& shape : kThreeResistorShapes) {
            CheckThreeResistorResults(shape, required);
        }
    });
}

// Indices above 1023 (E192 has 1729 values) and values below 1 ohm (stock) take the same road.
TEST_F(BruteForce, EveryResultMatchesItsDirectComputationWithOtherValueTables)
{
    for (const std::shared_ptr<const ValueTable>& table : {SeriesTable(SeriesKind::E192), engine_test::StockDrawer()}) {
        calculator.SetValueTable(table);
        ForRandomCalculations(calculator, 4321, 30, 25, [&](double required) {
            CheckTwoResistorResults(required);
            for (const Shape& shape : kThreeResistorShapes) {
                CheckThreeResistorResults(shape, required);
            }
        });
    }
}

// The best network of a shape over every choice of R1, R2 and R3 the lists allow, by brute force;
// infinity when the lists form no network of that shape.
double BestDeviation(const Shape& shape, const CandidateList& r1, const CandidateList& r2, const CandidateList& r3,
                     double required)
{
    double best = std::numeric_limits<double>::infinity();
    for (const BaseValue& a : r1) {
        for (const BaseValue& b : r2) {
            for (const BaseValue& c : r3) {
                const double value = Join(shape.r3InSeries, Pair(shape.seriesPair, a.value, b.value), c.value);
                best = std::min(best, std::fabs(required - value));
            }
        }
    }
    return best;
}

// The best single resistor or pair of a shape over every choice the lists allow, by brute force;
// infinity when the lists form none.
double BestDeviationOfAtMostTwo(NetType shape, const CandidateList& r1, const CandidateList& r2, double required)
{
    double best = std::numeric_limits<double>::infinity();
    for (const BaseValue& a : r1) {
        if (shape == NetNearest) {
            best = std::min(best, std::fabs(a.value - required));
            continue;
        }
        for (const BaseValue& b : r2) {
            best = std::min(best, std::fabs(Pair(shape == NetSeries, a.value, b.value) - required));
        }
    }
    return best;
}

constexpr std::array<NetType, 7> kEachShape = {
    NetNearest, NetParallel, NetSeries, NetSeries3, NetParallel3, NetSeriesParallel, NetParallelSeries,
};

// Calculates `shape` alone and expects its first result to be the best network the calculator's
// lists allow, and no result when they allow none.
void ExpectFirstResultIsTheBest(QuietCalculator& calculator, NetType shape, double required)
{
    calculator.Run(shape, required);
    const auto three = std::find_if(kThreeResistorShapes.begin(), kThreeResistorShapes.end(),
                                    [shape](const Shape& s) { return s.type == shape; });
    const bool threeResistors = three != kThreeResistorShapes.end();
    const double best = threeResistors
        ? BestDeviation(*three, calculator.r1Candidates, calculator.r2Candidates, calculator.r3Candidates, required)
        : BestDeviationOfAtMostTwo(shape, calculator.r1Candidates, calculator.r2Candidates, required);
    if (calculator.Results().empty()) {
        EXPECT_EQ(best, std::numeric_limits<double>::infinity()) << NetTypeName(shape) << ": no result";
        return;
    }
    // Pairs come from the pair tables exactly; three values computed in another order (the
    // symmetric shapes keep one order of each three) may round differently.
    const double rounding = threeResistors ? 1e-9 * std::max(1.0, required) : 0.0;
    EXPECT_NEAR(calculator.Results()[0].absDelta, best, rounding) << NetTypeName(shape);
}

// Lists drawn from one band of the table, so that R3 alone often overshoots the required value
// in series or cannot reach it in parallel.
struct ValueBand {
    const char* name;
    int lowest;
    int highest;
};

TEST(FirstResult, IsTheBestNetworkOfItsShapeForListsOfAnyBand)
{
    const ValueBand bands[] = {
        {"every value", 0, BaseValueTable::kLastIndex},
        {"small values only (1 to 91 ohms)", 0, 47},
        {"large values only (1 to 910 megohms)", 144, BaseValueTable::kLastIndex - 1},
    };
    QuietCalculator calculator;
    std::mt19937 random(771);
    for (const ValueBand& band : bands) {
        for (int round = 0; round < 40; ++round) {
            calculator.r1Candidates = RandomList(random, 20, band.lowest, band.highest);
            calculator.r2Candidates = RandomList(random, 20, band.lowest, band.highest);
            calculator.r3Candidates = RandomList(random, 20, band.lowest, band.highest);
            const double required = RandomRequired(random);
            SCOPED_TRACE(testing::Message() << band.name << ", round " << round << ", required " << required);
            for (const Shape& shape : kThreeResistorShapes) {
                ExpectFirstResultIsTheBest(calculator, shape.type, required);
            }
        }
    }
}

TEST(FirstResult, IsTheBestNetworkOfEachShapeWithPreciseSeriesAndStockLists)
{
    const std::pair<const char*, std::shared_ptr<const ValueTable>> tables[] = {
        {"E96", SeriesTable(SeriesKind::E96)},
        {"E192", SeriesTable(SeriesKind::E192)},
        {"stock", engine_test::StockDrawer()},
    };
    for (const auto& [name, table] : tables) {
        QuietCalculator calculator;
        calculator.SetValueTable(table);
        std::mt19937 random(2024);
        for (int round = 0; round < 25; ++round) {
            const int last = table->size() - 1;
            calculator.r1Candidates = RandomList(random, 25, 0, last, *table);
            calculator.r2Candidates = RandomList(random, 25, 0, last, *table);
            calculator.r3Candidates = RandomList(random, 25, 0, last, *table);
            const double required = RandomRequired(random);
            SCOPED_TRACE(testing::Message() << name << ", round " << round << ", required " << required);
            for (NetType shape : kEachShape) {
                ExpectFirstResultIsTheBest(calculator, shape, required);
            }
        }
    }
}

// --- Each position its own band ------------------------------------------------------------

// Where a position's values come from: the values a series offers, or every value of the table.
using BandSource = std::optional<SeriesKind>;

// The entries of `table` from `lowest` up to below `highest` ohms that `source` offers.
CandidateList Band(const ValueTable& table, BandSource source, double lowest, double highest)
{
    CandidateList band;
    if (!source) {
        for (int i = 0; i < table.size(); ++i) {
            if (table[i].value >= lowest && table[i].value < highest) {
                band.push_back(table[i]);
            }
        }
        return band;
    }
    const std::shared_ptr<const ValueTable> own = SeriesTable(*source);
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
        for (int offered : OfferedIndices(*source, decade)) {
            const double ohms = (*own)[offered].value;
            const int index = table.IndexOf(ohms);
            if (index >= 0 && ohms >= lowest && ohms < highest) {
                band.push_back(table[index]);
            }
        }
    }
    return band;
}

// A list of one position: a random band (a series the table holds and a range of whole decades,
// from 10 milliohms to 1 gigaohm), and from it up to `maxSize` values; mostly ascending without
// repeats as the main window and the command line make lists, sometimes in any order with a
// repeat.
CandidateList RandomBandList(std::mt19937& random, const ValueTable& table, const std::vector<BandSource>& sources,
                             size_t maxSize)
{
    const BandSource source = sources[random() % sources.size()];
    const int lowestDecade = std::uniform_int_distribution<int>(-2, 9)(random);
    const int highestDecade = std::uniform_int_distribution<int>(lowestDecade + 1, 10)(random);
    const CandidateList band = Band(table, source, std::pow(10.0, lowestDecade), std::pow(10.0, highestDecade));
    CandidateList list;
    std::sample(band.begin(), band.end(), std::back_inserter(list),
                std::uniform_int_distribution<size_t>(1, maxSize)(random), random);
    if (random() % 4 == 0 && !list.empty()) {
        list.push_back(list[random() % list.size()]);
        std::shuffle(list.begin(), list.end(), random);
    }
    return list;
}

struct BandedTable {
    const char* name;
    std::shared_ptr<const ValueTable> table;
    std::vector<BandSource> sources;
};

// R1, R2 and R3 each drawn from a band of their own (R1 among the small values and R2 among the
// large ones, a coarse series for one and a fine one for another): the first result of every
// shape is still the best network the three lists allow.
TEST(FirstResult, IsTheBestNetworkTheListsAllowWhenEachPositionHasABandOfItsOwn)
{
    const BandedTable tables[] = {
        {"E24 table with E6, E12 and E24 values",
         SeriesTable(SeriesKind::E24),
         {SeriesKind::E6, SeriesKind::E12, SeriesKind::E24}},
        {"E96 table with E48 and E96 values", SeriesTable(SeriesKind::E96), {SeriesKind::E48, SeriesKind::E96}},
        {"E192 table with E48, E96 and E192 values",
         SeriesTable(SeriesKind::E192),
         {SeriesKind::E48, SeriesKind::E96, SeriesKind::E192}},
        {"stock table with its E24 values or any", engine_test::StockDrawer(), {SeriesKind::E24, std::nullopt}},
    };
    for (const BandedTable& banded : tables) {
        QuietCalculator calculator;
        calculator.SetValueTable(banded.table);
        std::mt19937 random(17);
        for (int round = 0; round < 50; ++round) {
            calculator.r1Candidates = RandomBandList(random, *banded.table, banded.sources, 25);
            calculator.r2Candidates = RandomBandList(random, *banded.table, banded.sources, 25);
            calculator.r3Candidates = RandomBandList(random, *banded.table, banded.sources, 25);
            const double required = RandomRequired(random);
            SCOPED_TRACE(testing::Message() << banded.name << ", round " << round << ", required " << required);
            for (NetType shape : kEachShape) {
                ExpectFirstResultIsTheBest(calculator, shape, required);
            }
        }
    }
}

// A network that the lists allow must not be lost because R3 alone misses the required value.
// R1 and R2 take every value, so that the pair set is far larger than the window.
TEST(FirstResult, RThreeBeyondTheRequiredValueStillGivesTheBestNetwork)
{
    struct Case {
        const char* name;
        NetType shape;
        double r3;
        double expectedValue;
    };
    const Case cases[] = {
        {"R1 + R2 + R3, R3 above required: 1 + 1 + R3", NetSeries3, 10000, 10002},
        {"(R1 || R2) + R3, R3 above required: 1 || 1 + R3", NetParallelSeries, 10000, 10000.5},
        {"R1 || R2 || R3, R3 below required: 1G || 1G || R3", NetParallel3, 100, (5e8 * 100) / (5e8 + 100)},
        {"(R1 + R2) || R3, R3 below required: (1G + 1G) || R3", NetSeriesParallel, 100, (2e9 * 100) / (2e9 + 100)},
        {"R1 || R2 || R3, R3 equal to required", NetParallel3, 1000, (5e8 * 1000) / (5e8 + 1000)},
    };
    QuietCalculator calculator;
    calculator.r1Candidates = AllValues();
    calculator.r2Candidates = calculator.r1Candidates;
    for (const Case& c : cases) {
        calculator.r3Candidates = engine_test::CandidatesOf({c.r3});
        calculator.Run(c.shape, 1000);
        ASSERT_FALSE(calculator.Results().empty()) << c.name;
        EXPECT_DOUBLE_EQ(calculator.Results()[0].value, c.expectedValue) << c.name;
    }
}

// R1 among 1 to 10 ohms and R2 any value: the best network of each shape needs an R1 below its
// R2, and the first result shows it that way round (R1 10 ohms, R2 4K7).
TEST(FirstResult, IsTheNetworkThatNeedsAnR1BelowItsR2)
{
    const double pairSum = 10.0 + 4700.0;
    const double pairParallel = (10.0 * 4700.0) / (10.0 + 4700.0);
    struct Case {
        const char* name;
        NetType shape;
        double required;
    };
    const Case cases[] = {
        {"R1 + R2 for 4k71: 10 + 4K7", NetSeries, pairSum},
        {"R1 || R2: 10 || 4K7", NetParallel, pairParallel},
        {"R1 + R2 + R3: 10 + 4K7 + 1M", NetSeries3, pairSum + 1e6},
        {"R1 || R2 || R3: 10 || 4K7 || 1M", NetParallel3, (pairParallel * 1e6) / (pairParallel + 1e6)},
        {"(R1 + R2) || R3: (10 + 4K7) || 1M", NetSeriesParallel, (pairSum * 1e6) / (pairSum + 1e6)},
        {"(R1 || R2) + R3: (10 || 4K7) + 1M", NetParallelSeries, pairParallel + 1e6},
    };
    QuietCalculator calculator;
    for (int i = 0; i < BaseValueTable::kSize; ++i) {
        if (calculator.Values()[i].value <= 10) {
            calculator.r1Candidates.push_back(calculator.Values()[i]);
        }
        calculator.r2Candidates.push_back(calculator.Values()[i]);
    }
    calculator.r3Candidates = engine_test::CandidatesOf({1e6});
    for (const Case& c : cases) {
        calculator.Run(c.shape, c.required);
        ASSERT_FALSE(calculator.Results().empty()) << c.name;
        const NetResult& first = calculator.Results()[0];
        EXPECT_EQ(first.absDelta, 0.0) << c.name;
        EXPECT_EQ(first.r1, engine_test::IndexOf(10)) << c.name;
        EXPECT_EQ(first.r2, engine_test::IndexOf(4700)) << c.name;
    }
}

}  // namespace
