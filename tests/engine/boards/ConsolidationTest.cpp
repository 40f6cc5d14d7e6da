// The board consolidation (engine/boards/Consolidation.h) against an exhaustive search of every
// set of candidates on small boards, and its promises on Keep, stock lists, the time limit, a
// stop request and positions no candidate serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/boards/Consolidation.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/StockList.h"

using namespace zorvik;

namespace {

// The test's own rounding margin, as loose as the promise: within the allowance on paper.
bool Within(double result, double ohms, double allowance)
{
    return std::abs(result - ohms) <= ohms * (allowance / 100.0 + 1e-9);
}

Board BoardOf(const std::vector<std::pair<double, double>>& valuesAndAllowances)
{
    Board board;
    for (const auto& [ohms, allowance] : valuesAndAllowances) {
        const std::string reference = "R" + std::to_string(board.rows.size() + 1);
        board.rows.push_back(
            {static_cast<int>(board.rows.size() + 2), reference, {reference}, "", ohms, allowance, false});
    }
    return board;
}

// What every consolidation promises of its rows: each is built from values of the set, its result
// is what its net makes of them, within its allowance (a kept row: its own value).
void ExpectRowsServed(const Board& board, const Consolidation& consolidation, bool networks, const std::string& what)
{
    ASSERT_EQ(consolidation.rows.size(), board.rows.size()) << what;
    const auto inSet = [&](double value) {
        return std::any_of(consolidation.values.begin(), consolidation.values.end(),
                           [&](double v) { return std::abs(v - value) <= 1e-9 * value; });
    };
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const BoardRow& row = board.rows[r];
        const RowServing& serving = consolidation.rows[r];
        const std::string where = what + ", row " + std::to_string(r);
        EXPECT_TRUE(inSet(serving.r1)) << where;
        double made = serving.r1;
        if (serving.net != Combination::kSingle) {
            EXPECT_TRUE(networks) << where << ": a network without --networks";
            EXPECT_TRUE(inSet(serving.r2)) << where;
            made = serving.net == Combination::kSeries ? serving.r1 + serving.r2
                                                       : serving.r1 * serving.r2 / (serving.r1 + serving.r2);
        }
        EXPECT_NEAR(serving.result, made, made * 1e-12) << where;
        EXPECT_NEAR(serving.errorPercent, (made - row.ohms) / row.ohms * 100, 1e-9) << where;
        if (row.keep) {
            EXPECT_EQ(serving.net, Combination::kSingle) << where;
            EXPECT_NEAR(serving.r1, row.ohms, row.ohms * 1e-12) << where << ": a kept value changed";
        } else {
            EXPECT_TRUE(Within(made, row.ohms, row.allowancePercent)) << where << ": " << made << " for " << row.ohms;
        }
    }
}

// What a row's way of being served costs in the ties, on a board of one position a row: a network
// outweighs every error, which is at most 1.
double TieCost(bool network, double errorPercent, double allowancePercent, size_t positions)
{
    return (network ? static_cast<double>(positions) + 1.0 : 0.0) + std::abs(errorPercent) / allowancePercent;
}

// The fewest candidates that serve every row, by trying every set of each size in turn; and among
// sets of a size, the lowest cost in the ties.
class ExhaustiveSearch {
public:
    ExhaustiveSearch(const Board& board, const std::vector<double>& candidates, bool networks)
    {
        const size_t n = candidates.size();
        for (const BoardRow& row : board.rows) {
            Ways ways;
            const auto add = [&](uint64_t values, bool network, double made) {
                if (!Within(made, row.ohms, row.allowancePercent)) return;
                const double error = (made - row.ohms) / row.ohms * 100;
                ways.costed.push_back({values, TieCost(network, error, row.allowancePercent, board.rows.size())});
                if (network) ways.pairs.push_back(values);
            };
            for (size_t a = 0; a < n; ++a) {
                if (Within(candidates[a], row.ohms, row.allowancePercent)) ways.singles |= uint64_t{1} << a;
                add(uint64_t{1} << a, false, candidates[a]);
                for (size_t b = a; networks && b < n; ++b) {
                    const double series = candidates[a] + candidates[b];
                    const double parallel = candidates[a] * candidates[b] / series;
                    const uint64_t pair = (uint64_t{1} << a) | (uint64_t{1} << b);
                    add(pair, true, series);
                    add(pair, true, parallel);
                }
            }
            std::sort(ways.pairs.begin(), ways.pairs.end());
            ways.pairs.erase(std::unique(ways.pairs.begin(), ways.pairs.end()), ways.pairs.end());
            rows_.push_back(ways);
        }
        candidates_ = n;
    }

    // The lowest sum of the rows' costs, each row on its cheapest way, over the sets of `size`
    // candidates that serve every row.
    double LowestTieCost(size_t size) const
    {
        double lowest = std::numeric_limits<double>::infinity();
        ForEachSet(0, size, 0, [&](uint64_t set) {
            double cost = 0;
            for (const Ways& ways : rows_) {
                double cheapest = std::numeric_limits<double>::infinity();
                for (const Costed& way : ways.costed) {
                    if ((way.values & set) == way.values) cheapest = std::min(cheapest, way.cost);
                }
                cost += cheapest;
            }
            lowest = std::min(lowest, cost);
        });
        return lowest;
    }

    // 0 when no set serves every row.
    size_t Fewest() const
    {
        for (size_t size = 1; size <= candidates_; ++size) {
            if (SomeSetServes(0, size, 0)) return size;
        }
        return 0;
    }

private:
    struct Costed {
        uint64_t values;
        double cost;
    };
    struct Ways {
        uint64_t singles = 0;
        std::vector<uint64_t> pairs;
        std::vector<Costed> costed;
    };

    template <class Visit> void ForEachSet(size_t from, size_t left, uint64_t set, const Visit& visit) const
    {
        if (left == 0) {
            visit(set);
            return;
        }
        for (size_t c = from; c + left <= candidates_; ++c)
            ForEachSet(c + 1, left - 1, set | (uint64_t{1} << c), visit);
    }

    bool Serves(uint64_t set) const
    {
        return std::all_of(rows_.begin(), rows_.end(), [&](const Ways& ways) {
            return (ways.singles & set) != 0 || std::any_of(ways.pairs.begin(), ways.pairs.end(), [&](uint64_t pair) {
                       return (pair & set) == pair;
                   });
        });
    }

    bool SomeSetServes(size_t from, size_t left, uint64_t set) const
    {
        if (left == 0) return Serves(set);
        for (size_t c = from; c + left <= candidates_; ++c) {
            if (SomeSetServes(c + 1, left - 1, set | (uint64_t{1} << c))) return true;
        }
        return false;
    }

    std::vector<Ways> rows_;
    size_t candidates_ = 0;
};

std::vector<double> SeriesValues(SeriesKind series, double lowest, double highest)
{
    const std::shared_ptr<const ValueTable> table = SeriesTable(series);
    std::vector<double> values;
    for (int i = 0; i < table->size(); ++i) {
        const double value = (*table)[i].value;
        if (value >= lowest && value <= highest) values.push_back(value);
    }
    return values;
}

// Where a random board's positions lie: anywhere in 100 ohms to 10k, so that some boards cannot
// be served, or each near a value its candidates make (alone, or with networks in series or in
// parallel), so that every board is served and the fewest values are worth finding.
enum class RandomPositions { kAnywhere, kNearMadeValues };

struct RandomBoardCase {
    const char* behaviour;
    bool networks;
    size_t candidates;
    double lowestAllowance;
    double highestAllowance;
    RandomPositions positions = RandomPositions::kAnywhere;
    double lowestCandidate = 100;  // of E24, from which `candidates` are drawn
    double highestCandidate = 10000;
};

// Boards of up to 12 positions, candidates a random two dozen or fewer of E24: few enough for the
// search to try every set. Candidates from decades around the positions give pairs of a value
// near a position and a partner far from it.
const RandomBoardCase kRandomBoards[] = {
    {"singles with tight allowances", false, 24, 0.5, 3},
    {"singles with loose allowances", false, 24, 2, 15},
    {"networks with tight allowances", true, 24, 0.5, 2},
    {"networks with loose allowances", true, 20, 1, 8},
    {"singles on boards a set serves", false, 24, 0.5, 5, RandomPositions::kNearMadeValues},
    {"networks on boards a set serves", true, 20, 0.5, 5, RandomPositions::kNearMadeValues},
    {"networks with partners decades away", true, 20, 1, 5, RandomPositions::kNearMadeValues, 1, 1e6},
};

// A value the candidates make: one of them, or with networks sometimes two in series or in
// parallel.
double MadeValue(const std::vector<double>& candidates, bool networks, std::mt19937& random)
{
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    const double a = candidates[pick(random)];
    if (!networks || random() % 3 == 0) return a;
    const double b = candidates[pick(random)];
    return random() % 2 == 0 ? a + b : a * b / (a + b);
}

TEST(ConsolidationTest, FindsTheFewestValuesAnExhaustiveSearchFinds)
{
    std::mt19937 random(21);
    for (const RandomBoardCase& c : kRandomBoards) {
        const std::vector<double> e24 = SeriesValues(SeriesKind::E24, c.lowestCandidate, c.highestCandidate);
        for (int trial = 0; trial < 6; ++trial) {
            std::vector<double> candidates = e24;
            std::shuffle(candidates.begin(), candidates.end(), random);
            candidates.resize(c.candidates);
            std::uniform_real_distribution<double> logValue(std::log(100.0), std::log(10000.0));
            std::uniform_real_distribution<double> allowance(c.lowestAllowance, c.highestAllowance);
            std::uniform_real_distribution<double> withinAllowance(-0.9, 0.9);
            std::uniform_int_distribution<int> positions(4, 12);
            std::vector<std::pair<double, double>> rows;
            for (int p = positions(random); p > 0; --p) {
                if (c.positions == RandomPositions::kAnywhere) {
                    rows.push_back({std::exp(logValue(random)), allowance(random)});
                } else {
                    const double allowed = allowance(random);
                    const double made = MadeValue(candidates, c.networks, random);
                    rows.push_back({made * (1 + withinAllowance(random) * allowed / 100), allowed});
                }
            }
            const Board board = BoardOf(rows);
            const std::string what = std::string(c.behaviour) + ", trial " + std::to_string(trial);

            const ExhaustiveSearch exhaustive(board, candidates, c.networks);
            const size_t fewest = exhaustive.Fewest();
            try {
                const Consolidation consolidation = Consolidate(board, {candidates, c.networks, 60.0});
                EXPECT_NE(fewest, 0u) << what << ": consolidated a board no set serves";
                EXPECT_TRUE(consolidation.proven) << what;
                EXPECT_EQ(consolidation.values.size(), fewest) << what;
                EXPECT_EQ(consolidation.fewestPossible, fewest) << what;
                ExpectRowsServed(board, consolidation, c.networks, what);
                EXPECT_TRUE(consolidation.tiesSettled) << what;
                double cost = 0;
                for (size_t r = 0; r < board.rows.size(); ++r) {
                    const RowServing& serving = consolidation.rows[r];
                    cost += TieCost(serving.net != Combination::kSingle, serving.errorPercent,
                                    board.rows[r].allowancePercent, board.rows.size());
                }
                EXPECT_NEAR(cost, exhaustive.LowestTieCost(fewest), 1e-9) << what;
                // With no time at all, the bound alone: never more than the fewest.
                const Consolidation stopped = Consolidate(board, {candidates, c.networks, 0.0});
                EXPECT_LE(stopped.fewestPossible, fewest) << what << ", stopped at once";
                EXPECT_GE(stopped.fewestPossible, 1u) << what << ", stopped at once";
            } catch (const UnservableBoard&) {
                EXPECT_EQ(fewest, 0u) << what << ": refused a board a set serves";
            }
        }
    }
}

struct TieCase {
    const char* behaviour;
    std::vector<std::pair<double, double>> rows;  // values and allowances
    std::vector<double> candidates;
    std::vector<double> chosen;
};

const TieCase kTies[] = {
    // {1k} serves 2k as 1k + 1k and 1k1 alone; {2k} needs 2k || 2k for both 1k and 1k1.
    {"the fewest networks", {{1000, 1}, {2000, 1}, {1100, 10}}, {1000, 1100, 2000}, {1000}},
    // Either serves both alone: 1k is 0.39 of 1k02's allowance away, 1k02 0.4 of 1k's.
    {"then the smaller sum of error over allowance", {{1000, 5}, {1020, 5}}, {1020, 1000}, {1000}},
};

TEST(ConsolidationTest, AmongSmallestSetsChoosesByTheTies)
{
    for (const TieCase& c : kTies) {
        const Consolidation consolidation = Consolidate(BoardOf(c.rows), {c.candidates, true, 60.0});
        EXPECT_TRUE(consolidation.tiesSettled) << c.behaviour;
        EXPECT_EQ(consolidation.values, c.chosen) << c.behaviour;
    }
}

TEST(ConsolidationTest, KeptRowsKeepTheirValueEvenWhenNoCandidate)
{
    // 4K87 serves 5K within 3 %, 5K1 not.
    Board board = BoardOf({{5000, 3}, {5100, 3}, {4870, 0}});
    board.rows[2].keep = true;
    const Consolidation consolidation = Consolidate(board, {{5100}, false, 60.0});
    ExpectRowsServed(board, consolidation, false, "kept 4K87");
    EXPECT_EQ(consolidation.values, (std::vector<double>{4870, 5100}));
    // Without Keep 5K1 serves all three rows.
    board.rows[2].keep = false;
    board.rows[2].allowancePercent = 5;
    EXPECT_EQ(Consolidate(board, {{4870, 5100}, false, 60.0}).values.size(), 1u);
}

TEST(ConsolidationTest, DrawsOnlyOnAStockList)
{
    const std::vector<TableValue> stock = ReadStockListText("value,tolerance\n1k,1%\n2k2,1%\n4k7,1%\n10k,1%\n47k,1%\n");
    std::vector<double> candidates;
    for (const TableValue& value : stock) candidates.push_back(value.ohms);
    const Board board = BoardOf({{3300, 50}, {2000, 20}, {5600, 20}, {9500, 10}, {42000, 20}});
    for (bool networks : {false, true}) {
        const Consolidation consolidation = Consolidate(board, {candidates, networks, 60.0});
        ExpectRowsServed(board, consolidation, networks, networks ? "with networks" : "singles");
        for (double value : consolidation.values) {
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), value), candidates.end()) << value;
        }
        EXPECT_EQ(consolidation.values.size(), ExhaustiveSearch(board, candidates, networks).Fewest());
    }
}

TEST(ConsolidationTest, PastTheTimeLimitReportsTheBestSetAndTheBound)
{
    const std::vector<double> e96 = SeriesValues(SeriesKind::E96, 10, 1e6);
    std::mt19937 random(60);
    std::uniform_int_distribution<size_t> pick(0, e96.size() - 1);
    std::vector<std::pair<double, double>> rows;
    for (int p = 0; p < 12; ++p) rows.push_back({e96[pick(random)], 5});
    const Board board = BoardOf(rows);
    const Consolidation consolidation = Consolidate(board, {e96, true, 1e-6});
    EXPECT_FALSE(consolidation.proven);
    EXPECT_FALSE(consolidation.tiesSettled);
    EXPECT_LE(consolidation.fewestPossible, consolidation.values.size());
    ExpectRowsServed(board, consolidation, true, "stopped by the time limit");
}

struct PackagedRow {
    double ohms;
    double allowance;
    const char* package;
    std::optional<double> tolerance;
};

struct PackageCase {
    const char* behaviour;
    std::vector<PackagedRow> rows;
    size_t linesBefore;
    size_t linesAfter;
    std::vector<std::optional<double>> tolerances;  // of each row afterwards
};

const PackageCase kPackageCases[] = {
    {"one value in two packages stays two lines", {{10000, 1, "0402", 1}, {10000, 1, "0603", 1}}, 2, 2, {1, 1}},
    {"a 5 % position takes the package's 1 % part of its new value",
     {{10000, 1, "0603", 1}, {9760, 5, "0603", 5}},
     2,
     1,
     {1, 1}},
    {"a 0.1 % position keeps its tolerance; the others on its value take it",
     {{10000, 1, "0603", 1}, {10000, 1, "0603", 0.1}, {9760, 5, "0603", 5}},
     3,
     1,
     {0.1, 0.1, 0.1}},
    {"a tighter part in another package is no reason to change",
     {{10000, 1, "0402", 0.1}, {10000, 1, "0603", 1}},
     2,
     2,
     {0.1, 1}},
    {"a position without a tolerance takes its new value's",
     {{10000, 1, "", std::nullopt}, {9760, 5, "", 1}},
     2,
     1,
     {1, 1}},
};

TEST(ConsolidationTest, PackagesStayApartAndTolerancesOnlyTighten)
{
    for (const PackageCase& c : kPackageCases) {
        Board board;
        for (const PackagedRow& row : c.rows) {
            const std::string reference = "R" + std::to_string(board.rows.size() + 1);
            board.rows.push_back(
                {static_cast<int>(board.rows.size() + 2), reference, {reference}, "", row.ohms, row.allowance, true});
            board.rows.back().keep = false;
            board.rows.back().package = row.package;
            board.rows.back().tolerancePercent = row.tolerance;
        }
        EXPECT_EQ(board.LineCount(), c.linesBefore) << c.behaviour;
        const Consolidation consolidation = Consolidate(board, {DefaultCandidates(board), false, 60.0});
        EXPECT_TRUE(consolidation.proven) << c.behaviour;
        EXPECT_EQ(consolidation.linesAfter, c.linesAfter) << c.behaviour;
        EXPECT_EQ(consolidation.fewestPossible, c.linesAfter) << c.behaviour;
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(consolidation.rows[r].tolerancePercent, c.tolerances[r]) << c.behaviour << ", row " << r;
        }
    }
}

TEST(ConsolidationTest, ASetThatMeetsItsBoundIsProvenThoughTheTimeRanOut)
{
    // Values two decades apart share no near value: each needs one of its own.
    const Board board = BoardOf({{1000, 1}, {100000, 1}, {10000000, 1}});
    const Consolidation consolidation = Consolidate(board, {SeriesValues(SeriesKind::E96, 10, 1e8), true, 1e-9});
    EXPECT_EQ(consolidation.values.size(), 3u);
    EXPECT_EQ(consolidation.fewestPossible, 3u);
    EXPECT_TRUE(consolidation.proven);
    ExpectRowsServed(board, consolidation, true, "stopped at once");
}

TEST(ConsolidationTest, AStopRequestEndsTheSolve)
{
    std::stop_source stop;
    stop.request_stop();
    const Board board = BoardOf({{1000, 1}, {2000, 1}, {4700, 5}});
    EXPECT_THROW((void)Consolidate(board, {SeriesValues(SeriesKind::E96, 10, 1e6), true, 60.0}, stop.get_token()),
                 ConsolidationCancelled);
}

TEST(ConsolidationTest, NamesEveryRowNoCandidateServesWithItsNearest)
{
    const Board board = BoardOf({{1000, 1}, {1500, 1}, {2000, 1}, {3000, 10}});
    try {
        (void)Consolidate(board, {{1000, 2200, 3300}, false, 60.0});
        ADD_FAILURE() << "consolidated";
    } catch (const UnservableBoard& unservable) {
        ASSERT_EQ(unservable.Rows().size(), 2u);
        EXPECT_EQ(unservable.Rows()[0].row, 1u);
        EXPECT_DOUBLE_EQ(unservable.Rows()[0].nearest, 1000);  // 1k is 33 % off, 2k2 47 %
        EXPECT_EQ(unservable.Rows()[1].row, 2u);
        EXPECT_DOUBLE_EQ(unservable.Rows()[1].nearest, 2200);
        EXPECT_NEAR(unservable.Rows()[1].nearestErrorPercent, 10.0, 1e-9);
    }
}

}  // namespace
