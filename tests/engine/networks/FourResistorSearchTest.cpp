#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/networks/NetTolerance.h"
#include "engine/values/SeriesTables.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::AllValues;
using engine_test::CandidatesOfIndices;
using engine_test::QuietCalculator;
using Quadruple = std::array<int32_t, 4>;

double Series(double x, double y)
{
    return x + y;
}

double Parallel(double x, double y)
{
    return (x * y) / (x + y);
}

// Each shape as people read it: its value from R1 to R4, and one order of its resistors that
// every order of the same circuit comes to (each group of positions whose resistors may trade,
// sorted).
struct ShapeModel {
    NetType code;
    std::function<double(double, double, double, double)> value;
    std::function<Quadruple(Quadruple)> circuit;
};

void SortDown(Quadruple& r, size_t from, size_t to)
{
    std::sort(r.begin() + from, r.begin() + to, std::greater<>());
}

// ((R1 + R2) || R3) + R4: R1 and R2 trade.
Quadruple PairThenTwo(Quadruple r)
{
    SortDown(r, 0, 2);
    return r;
}
// (R1 + R2) || R3 || R4: R1 and R2 trade, and R3 and R4.
Quadruple PairThenEither(Quadruple r)
{
    SortDown(r, 0, 2);
    SortDown(r, 2, 4);
    return r;
}
// (R1 + R2 + R3) || R4: R1, R2 and R3 trade.
Quadruple ThreeThenOne(Quadruple r)
{
    SortDown(r, 0, 3);
    return r;
}
// (R1 + R2) || (R3 + R4): within each pair, and the pairs.
Quadruple TwoPairs(Quadruple r)
{
    r = PairThenEither(r);
    if (std::make_pair(r[2], r[3]) > std::make_pair(r[0], r[1])) r = {r[2], r[3], r[0], r[1]};
    return r;
}
Quadruple AllFour(Quadruple r)
{
    SortDown(r, 0, 4);
    return r;
}

const std::vector<ShapeModel>& Shapes()
{
    static const std::vector<ShapeModel> shapes{
        {NetSeries4, [](double a, double b, double c, double d) { return Series(Series(a, b), Series(c, d)); },
         AllFour},
        {NetParallel4, [](double a, double b, double c, double d) { return Parallel(Parallel(a, b), Parallel(c, d)); },
         AllFour},
        {NetPairsParallel, [](double a, double b, double c, double d) { return Parallel(Series(a, b), Series(c, d)); },
         TwoPairs},
        {NetPairsSeries, [](double a, double b, double c, double d) { return Series(Parallel(a, b), Parallel(c, d)); },
         TwoPairs},
        {NetSeries3Parallel,
         [](double a, double b, double c, double d) { return Parallel(Series(Series(a, b), c), d); }, ThreeThenOne},
        {NetParallel3Series,
         [](double a, double b, double c, double d) { return Series(Parallel(Parallel(a, b), c), d); }, ThreeThenOne},
        {NetSeriesParallelSeries,
         [](double a, double b, double c, double d) { return Series(Parallel(Series(a, b), c), d); }, PairThenTwo},
        {NetParallelSeriesParallel,
         [](double a, double b, double c, double d) { return Parallel(Series(Parallel(a, b), c), d); }, PairThenTwo},
        {NetSeriesParallel3,
         [](double a, double b, double c, double d) { return Parallel(Parallel(Series(a, b), c), d); }, PairThenEither},
        {NetParallelSeries3,
         [](double a, double b, double c, double d) { return Series(Series(Parallel(a, b), c), d); }, PairThenEither},
    };
    return shapes;
}

// The worst case of a network to first order, by brute force: its value at every corner of its
// resistors' tolerances (the value grows or shrinks with each resistor, so the extremes lie at
// corners), with the tolerances shrunk a thousandfold so that their squares no longer count.
double CornerTolerance(const ShapeModel& shape, const std::array<double, 4>& ohms, const std::array<double, 4>& percent)
{
    constexpr double kShrink = 1000;
    const double nominal = shape.value(ohms[0], ohms[1], ohms[2], ohms[3]);
    double worst = 0;
    for (int corner = 0; corner < 16; ++corner) {
        std::array<double, 4> at{};
        for (size_t p = 0; p < 4; ++p) {
            at[p] = ohms[p] * (1 + ((corner >> p & 1) ? 1 : -1) * percent[p] / 100 / kShrink);
        }
        worst = std::max(worst, std::fabs(shape.value(at[0], at[1], at[2], at[3]) / nominal - 1) * 100 * kShrink);
    }
    return worst;
}

struct Expected {
    size_t rank;  // the shape's place among the ten
    Quadruple indices;
    double value;
    double tolerance;
};

// Every circuit of the shapes that the lists can form, by brute force over every ordered
// quadruple: of the orders of one circuit that the lists allow, the one listed has the largest
// R1, then the largest R2, and so on.
std::vector<Expected> EveryCircuit(const ValueTable& table, const std::array<CandidateList, 4>& lists, uint32_t shapes)
{
    std::vector<Expected> circuits;
    for (size_t rank = 0; rank < Shapes().size(); ++rank) {
        const ShapeModel& shape = Shapes()[rank];
        if ((shapes & static_cast<uint32_t>(shape.code)) == 0) continue;
        std::map<Quadruple, Quadruple> listed;  // by circuit
        for (const BaseValue& a : lists[0]) {
            for (const BaseValue& b : lists[1]) {
                for (const BaseValue& c : lists[2]) {
                    for (const BaseValue& d : lists[3]) {
                        const Quadruple r{a.index, b.index, c.index, d.index};
                        auto [entry, added] = listed.try_emplace(shape.circuit(r), r);
                        if (!added) entry->second = std::max(entry->second, r);
                    }
                }
            }
        }
        for (const auto& [circuit, r] : listed) {
            const std::array<double, 4> ohms{table[r[0]].value, table[r[1]].value, table[r[2]].value,
                                             table[r[3]].value};
            const std::array<double, 4> percent{table.Tolerance(r[0]), table.Tolerance(r[1]), table.Tolerance(r[2]),
                                                table.Tolerance(r[3])};
            circuits.push_back(Expected{rank, r, shape.value(ohms[0], ohms[1], ohms[2], ohms[3]),
                                        CornerTolerance(shape, ohms, percent)});
        }
    }
    return circuits;
}

// The `best` nearest `required`, by |delta|, then shape, then R1 to R4 ascending.
std::vector<Expected> Nearest(std::vector<Expected> circuits, double required, size_t best)
{
    const auto key
        = [required](const Expected& e) { return std::make_tuple(std::fabs(e.value - required), e.rank, e.indices); };
    std::sort(circuits.begin(), circuits.end(), [&](const Expected& a, const Expected& b) { return key(a) < key(b); });
    circuits.resize(std::min(best, circuits.size()));
    return circuits;
}

// Runs only the four-resistor shapes of `shapes`.
std::vector<NetResult> Search(QuietCalculator& calculator, uint32_t shapes, double required, size_t best)
{
    calculator.Reset();
    EXPECT_TRUE(calculator.Calculate(0, required, FourResistorRequest{shapes, best, {}}));
    return calculator.ResultList();
}

void ExpectSameRows(const std::vector<NetResult>& found, const std::vector<Expected>& expected, const ValueTable& table,
                    double required, const std::string& what)
{
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (size_t n = 0; n < found.size(); ++n) {
        const NetResult& got = found[n];
        const Expected& want = expected[n];
        const Quadruple indices{got.r1, got.r2, got.r3, got.r4};
        ASSERT_EQ(got.type, Shapes()[want.rank].code) << what << ", row " << n;
        ASSERT_EQ(indices, want.indices) << what << ", row " << n << " (" << NetTypeName(got.type) << ")";
        ASSERT_EQ(got.value, want.value) << what << ", row " << n;
        ASSERT_EQ(got.delta, want.value - required) << what << ", row " << n;
        ASSERT_EQ(got.absDelta, std::fabs(got.delta)) << what << ", row " << n;
        ASSERT_NEAR(NetTolerance(got, table), want.tolerance, 1e-3 * want.tolerance) << what << ", row " << n;
    }
}

struct ListCase {
    std::string name;
    std::shared_ptr<const ValueTable> table;
    std::array<CandidateList, 4> lists;
    std::vector<double> required;
};

std::shared_ptr<const ValueTable> DrawerOfTwenty()
{
    return ValueTable::Make({{1, 5},    {2.2, 5},    {4.7, 5},   {10, 1},    {22, 5},     {33, 5},     {47, 5},
                             {68, 5},   {100, 1},    {150, 5},   {220, 5},   {330, 5},    {470, 1},    {1000, 1},
                             {2200, 5}, {4990, 0.1}, {10000, 1}, {47000, 5}, {100000, 1}, {1000000, 5}});
}

std::shared_ptr<const ValueTable> DrawerOfEight()
{
    return ValueTable::Make({{10, 5}, {47, 5}, {100, 1}, {330, 5}, {1000, 1}, {1500, 2}, {4700, 5}, {10000, 1}});
}

// The E12 entries of the E24 table from `low` up to (not including) `high` ohms.
CandidateList E12Between(double low, double high)
{
    CandidateList list;
    const BaseValueTable& e24 = *SharedBaseValueTable();
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
        for (int index : OfferedIndices(SeriesKind::E12, decade)) {
            if (e24[index].value >= low && e24[index].value < high) list.push_back(e24[index]);
        }
    }
    return list;
}

std::vector<ListCase> ListCases()
{
    const std::shared_ptr<const ValueTable> eight = DrawerOfEight();
    const std::shared_ptr<const ValueTable> twenty = DrawerOfTwenty();
    const std::shared_ptr<const ValueTable> e24 = SharedBaseValueTable();
    const CandidateList oneDecade = E12Between(1000, 10000);
    const CandidateList twoDecades = E12Between(100, 10000);
    const CandidateList all20 = AllValues(*twenty);
    return {
        {"a drawer of 8",
         eight,
         {AllValues(*eight), AllValues(*eight), AllValues(*eight), AllValues(*eight)},
         {4990, 0, 123.4, 1e7}},
        {"a drawer of 20", twenty, {all20, all20, all20, all20}, {4990, 1234.5, 0.3}},
        {"E12 in one decade", e24, {oneDecade, oneDecade, oneDecade, oneDecade}, {4990, 2000, 777}},
        {"E12 in two decades", e24, {twoDecades, twoDecades, twoDecades, twoDecades}, {4990, 50}},
        // Each position its own values, overlapping in part: a value only one list holds stays in
        // its position, values two lists hold may trade.
        {"positions with lists of their own",
         twenty,
         {CandidatesOfIndices({3, 8, 12, 13, 15, 16}, *twenty), CandidatesOfIndices({0, 2, 8, 9, 13, 14, 19}, *twenty),
          CandidatesOfIndices({4, 5, 6, 7, 8, 13}, *twenty),
          CandidatesOfIndices({1, 8, 10, 11, 12, 13, 17, 18}, *twenty)},
         {4990, 333, 47000}},
        // Unsorted lists with repeats, as a caller may hand them over: each value counts once.
        {"lists out of order with repeats",
         eight,
         {CandidatesOfIndices({7, 2, 2, 5, 0}, *eight), CandidatesOfIndices({6, 1, 3, 1}, *eight),
          CandidatesOfIndices({4, 4, 0, 7}, *eight), CandidatesOfIndices({5, 2, 6}, *eight)},
         {1000, 5555}},
    };
}

void UseLists(QuietCalculator& calculator, const ListCase& c)
{
    calculator.SetValueTable(c.table);
    calculator.r1Candidates = c.lists[0];
    calculator.r2Candidates = c.lists[1];
    calculator.r3Candidates = c.lists[2];
    calculator.r4Candidates = c.lists[3];
}

TEST(FourResistorSearch, FindsTheSameBestNetworksAsEveryQuadrupleForEveryShape)
{
    for (const ListCase& c : ListCases()) {
        QuietCalculator calculator;
        UseLists(calculator, c);
        const std::vector<Expected> all = EveryCircuit(*c.table, c.lists, kAllFourResistorShapes);
        for (double required : c.required) {
            const std::string what = c.name + ", required " + std::to_string(required);
            ExpectSameRows(Search(calculator, kAllFourResistorShapes, required, 200), Nearest(all, required, 200),
                           *c.table, required, what + ", all ten shapes");
            for (const ShapeModel& shape : Shapes()) {
                std::vector<Expected> ofShape;
                std::copy_if(all.begin(), all.end(), std::back_inserter(ofShape),
                             [&](const Expected& e) { return Shapes()[e.rank].code == shape.code; });
                ExpectSameRows(Search(calculator, shape.code, required, 40), Nearest(ofShape, required, 40), *c.table,
                               required, what + ", " + NetTypeName(shape.code));
            }
        }
    }
}

// Asked for more networks than there are, the search lists every circuit once.
TEST(FourResistorSearch, ListsEveryCircuitOnceWhenAskedForMoreThanThereAre)
{
    for (const ListCase& c : ListCases()) {
        if (c.lists[0].size() > 12) continue;
        QuietCalculator calculator;
        UseLists(calculator, c);
        const std::vector<Expected> all = EveryCircuit(*c.table, c.lists, kAllFourResistorShapes);
        const double required = c.required.front();
        ExpectSameRows(Search(calculator, kAllFourResistorShapes, required, FourResistorRequest::kMostNetworks),
                       Nearest(all, required, all.size()), *c.table, required, c.name);
    }
}

TEST(FourResistorSearch, WritesEachCircuitWithTheLargerValuesFirst)
{
    // 1k, 2k2 and 4k7 for every position: each shape's circuits, as its groups order them.
    QuietCalculator calculator;
    calculator.r1Candidates = engine_test::CandidatesOf({1000, 2200, 4700});
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    calculator.r4Candidates = calculator.r1Candidates;
    const struct {
        NetType shape;
        size_t circuits;  // of three values
        std::function<bool(const NetResult&)> ordered;
    } cases[] = {
        {NetSeries4, 15, [](const NetResult& r) { return r.r1 >= r.r2 && r.r2 >= r.r3 && r.r3 >= r.r4; }},
        {NetPairsParallel, 21,
         [](const NetResult& r) {
             return r.r1 >= r.r2 && r.r3 >= r.r4 && std::make_pair(r.r1, r.r2) >= std::make_pair(r.r3, r.r4);
         }},
        {NetSeries3Parallel, 30, [](const NetResult& r) { return r.r1 >= r.r2 && r.r2 >= r.r3; }},
        {NetSeriesParallelSeries, 54, [](const NetResult& r) { return r.r1 >= r.r2; }},
        {NetSeriesParallel3, 36, [](const NetResult& r) { return r.r1 >= r.r2 && r.r3 >= r.r4; }},
    };
    for (const auto& c : cases) {
        const std::vector<NetResult> found = Search(calculator, c.shape, 4700, 1000);
        EXPECT_EQ(found.size(), c.circuits) << NetTypeName(c.shape);
        for (const NetResult& result : found) {
            EXPECT_TRUE(c.ordered(result)) << NetTypeName(c.shape) << ": " << result.r1 << ", " << result.r2 << ", "
                                           << result.r3 << ", " << result.r4;
        }
    }
}

// A resistor that only one position's list holds stays in that position, even where a larger
// value would otherwise come first.
TEST(FourResistorSearch, AValueOnlyOnePositionHoldsStaysThere)
{
    QuietCalculator calculator;
    calculator.r1Candidates = engine_test::CandidatesOf({100});
    calculator.r2Candidates = engine_test::CandidatesOf({100, 4700});
    calculator.r3Candidates = engine_test::CandidatesOf({100});
    calculator.r4Candidates = engine_test::CandidatesOf({100});
    const std::vector<NetResult> found = Search(calculator, NetSeries4, 5000, 10);
    // 100 + 4700 + 100 + 100 and 100 + 100 + 100 + 100: R1 may hold 100 only.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].r1, engine_test::IndexOf(100));
    EXPECT_EQ(found[0].r2, engine_test::IndexOf(4700));
    EXPECT_EQ(found[0].value, 5000);
    EXPECT_EQ(found[0].delta, 0);
}

// Of equal |delta|, the networks of up to three resistors come first, then the four-resistor
// ones in their shapes' order; the four-resistor networks' delta is value - required.
TEST(FourResistorSearch, MergesAfterTheShapesOfFewerResistors)
{
    // 1k four times: 4k in series, 250 in parallel, 1k as pairs of pairs; 3k and 333.3 with three.
    QuietCalculator calculator;
    calculator.r1Candidates = engine_test::CandidatesOf({1000});
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    calculator.r4Candidates = calculator.r1Candidates;
    calculator.Reset();
    ASSERT_TRUE(
        calculator.Calculate(NetNearest | NetSeries, 1000, FourResistorRequest{NetPairsParallel | NetSeries4, 10, {}}));
    const std::vector<NetResult> found = calculator.ResultList();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].type, NetNearest);
    EXPECT_EQ(found[1].type, NetPairsParallel);
    EXPECT_EQ(found[1].value, 1000);
    EXPECT_EQ(found[2].type, NetSeries);
    EXPECT_EQ(found[3].type, NetSeries4);
    EXPECT_EQ(found[3].delta, 3000);
    EXPECT_EQ(found[3].r4, engine_test::IndexOf(1000));
    EXPECT_EQ(found[0].r4, -1);
}

TEST(FourResistorSearch, FindsNothingFromAnEmptyListOrForAnInfiniteValue)
{
    QuietCalculator calculator;
    calculator.r1Candidates = engine_test::CandidatesOf({1000, 2200});
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    EXPECT_TRUE(Search(calculator, kAllFourResistorShapes, 4700, 100).empty());  // no R4 values
    calculator.r4Candidates = calculator.r1Candidates;
    EXPECT_TRUE(Search(calculator, kAllFourResistorShapes, INFINITY, 100).empty());
    EXPECT_FALSE(Search(calculator, kAllFourResistorShapes, 4700, 100).empty());
}

class FourResistorStop : public ::testing::Test {
protected:
    // Every E192 value in a table of its own, whose pair tables the calculation builds first.
    void SetUp() override
    {
        const std::shared_ptr<const ValueTable> e192 = SeriesTable(SeriesKind::E192);
        std::vector<TableValue> values;
        for (int i = 0; i < e192->size(); ++i) values.push_back({(*e192)[i].value, e192->Tolerance(i)});
        calculator_.SetValueTable(ValueTable::Make(std::move(values)));
        calculator_.r1Candidates = AllValues(calculator_.Values());
        calculator_.r2Candidates = calculator_.r1Candidates;
        calculator_.r3Candidates = calculator_.r1Candidates;
        calculator_.r4Candidates = calculator_.r1Candidates;
    }

    bool Calculate(std::stop_token stop)
    {
        calculator_.Reset();
        return calculator_.Calculate(NetParallel, 4990, FourResistorRequest{kAllFourResistorShapes, 100000, stop});
    }

    QuietCalculator calculator_;
};

TEST_F(FourResistorStop, AStopRequestedBeforeTheStartCalculatesNothing)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(Calculate(stop.get_token()));
    EXPECT_TRUE(calculator_.Results().empty());
}

TEST_F(FourResistorStop, AStopRequestedDuringTheSearchEndsItWithNoResults)
{
    std::stop_source stop;
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.request_stop();
    });
    EXPECT_FALSE(Calculate(stop.get_token()));
    EXPECT_TRUE(calculator_.Results().empty());
    // The calculator is ready for the next calculation, which finishes.
    stopper.join();
    EXPECT_TRUE(calculator_.Calculate(0, 4990, FourResistorRequest{NetSeries4, 10, {}}));
    EXPECT_EQ(calculator_.Results().size(), 10u);
}

}  // namespace
