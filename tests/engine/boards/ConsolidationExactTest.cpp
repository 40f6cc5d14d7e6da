// The board consolidation on tiny boards with the candidates users get when they name none (E96
// and the board's own values, 865 and more), against exact searches of their own: without
// networks every partition of the rows into groups that one value serves, with networks every
// set of one or two values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/boards/Consolidation.h"
#include "engine/values/SeriesTables.h"

using namespace zorvik;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool Within(double result, const BoardRow& row)
{
    if (row.keep) return std::abs(result - row.ohms) <= row.ohms * 1e-9;
    return std::abs(result - row.ohms) <= row.ohms * (row.allowancePercent / 100.0 + 1e-9);
}

// What serving a row by `made` costs in the ties; a network outweighs every error.
double Cost(const BoardRow& row, double made, bool network, size_t positions)
{
    const double error = row.keep || row.allowancePercent == 0
        ? 0.0
        : std::abs((made - row.ohms) / row.ohms * 100) / row.allowancePercent;
    return (network ? static_cast<double>(positions) + 1.0 : 0.0) + error;
}

// The values the consolidation may draw on, ascending and without repeats.
std::vector<double> Values(const Board& board)
{
    std::vector<double> values = DefaultCandidates(board);
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (double value : values) {
        if (distinct.empty() || value > distinct.back() * (1 + 1e-9)) distinct.push_back(value);
    }
    return distinct;
}

struct Exact {
    size_t fewest;  // 0: more than the search looks at
    double tieCost;
};

// Without networks: every partition of the rows into groups, each group served by the value that
// serves all of its rows at the lowest cost.
Exact ExactWithoutNetworks(const Board& board)
{
    const std::vector<double> values = Values(board);
    const size_t rows = board.rows.size();
    // The lowest cost at which one value serves every row of `group` (a bit per row).
    const auto groupCost = [&](unsigned group) {
        double lowest = kInfinity;
        for (double value : values) {
            double cost = 0;
            for (size_t r = 0; r < rows && cost < kInfinity; ++r) {
                if (!(group >> r & 1)) continue;
                cost = Within(value, board.rows[r]) ? cost + Cost(board.rows[r], value, false, rows) : kInfinity;
            }
            lowest = std::min(lowest, cost);
        }
        return lowest;
    };
    Exact best{rows + 1, kInfinity};
    // Each row's group, numbered in the order groups first appear (restricted growth strings).
    std::vector<unsigned> groupOf(rows, 0);
    const auto visit = [&](const auto& self, size_t row, unsigned groups) -> void {
        if (row == rows) {
            double cost = 0;
            for (unsigned g = 0; g < groups; ++g) {
                unsigned members = 0;
                for (size_t r = 0; r < rows; ++r) members |= (groupOf[r] == g ? 1u : 0u) << r;
                cost += groupCost(members);
            }
            if (cost < kInfinity && (groups < best.fewest || (groups == best.fewest && cost < best.tieCost))) {
                best = {groups, cost};
            }
            return;
        }
        for (unsigned g = 0; g <= groups; ++g) {
            groupOf[row] = g;
            self(self, row + 1, std::max(groups, g + 1));
        }
    };
    visit(visit, 0, 0);
    return best.fewest > rows ? Exact{0, kInfinity} : best;
}

// A set of one or two values.
struct SmallSet {
    double values[2];
    size_t size;
};

// With networks: every set of one or two values, each row on its cheapest way from the set.
// Every such set serves the first row: it holds a value that serves it alone or doubled, or a
// pair that serves it.
Exact ExactWithNetworks(const Board& board)
{
    const std::vector<double> values = Values(board);
    const size_t rows = board.rows.size();
    const auto cheapest = [&](const BoardRow& row, const SmallSet& set) {
        double lowest = kInfinity;
        for (size_t i = 0; i < set.size; ++i) {
            const double a = set.values[i];
            if (Within(a, row)) lowest = std::min(lowest, Cost(row, a, false, rows));
            if (row.keep) continue;
            for (size_t j = i; j < set.size; ++j) {
                const double b = set.values[j];
                for (double made : {a + b, a * b / (a + b)}) {
                    if (Within(made, row)) lowest = std::min(lowest, Cost(row, made, true, rows));
                }
            }
        }
        return lowest;
    };
    const auto setCost = [&](const SmallSet& set) {
        double cost = 0;
        for (const BoardRow& row : board.rows) cost += cheapest(row, set);
        return cost;
    };
    const BoardRow& first = board.rows.front();
    Exact best{0, kInfinity};
    for (double value : values) {
        const double cost = setCost({{value, 0}, 1});
        if (cost < best.tieCost) best = {1, cost};
    }
    if (best.fewest == 1) return best;
    std::vector<char> servesFirst(values.size());
    for (size_t a = 0; a < values.size(); ++a) servesFirst[a] = cheapest(first, {{values[a], 0}, 1}) < kInfinity;
    for (size_t a = 0; a < values.size(); ++a) {
        for (size_t b = a + 1; b < values.size(); ++b) {
            const SmallSet set{{values[a], values[b]}, 2};
            if (!servesFirst[a] && !servesFirst[b] && cheapest(first, set) == kInfinity) continue;
            const double cost = setCost(set);
            if (cost < best.tieCost) best = {2, cost};
        }
    }
    return best;
}

double TieCostOf(const Board& board, const Consolidation& consolidation)
{
    double cost = 0;
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const RowServing& serving = consolidation.rows[r];
        cost += Cost(board.rows[r], serving.result, serving.net != Combination::kSingle, board.rows.size());
    }
    return cost;
}

Board RandomBoard(std::mt19937& random, const std::vector<double>& e96)
{
    std::uniform_int_distribution<int> rowCount(1, 4);
    std::uniform_real_distribution<double> logValue(std::log(1.0), std::log(1e7));
    std::uniform_real_distribution<double> allowance(1, 50);
    std::uniform_int_distribution<size_t> pick(0, e96.size() - 1);
    Board board;
    for (int r = rowCount(random); r > 0; --r) {
        const std::string reference = "R" + std::to_string(board.rows.size() + 1);
        BoardRow row{static_cast<int>(board.rows.size() + 2), reference, {reference}};
        // Some rows on an E96 value, as boards mostly are, the others anywhere.
        row.ohms = random() % 2 == 0 ? e96[pick(random)] : std::exp(logValue(random));
        row.allowancePercent = allowance(random);
        row.keep = random() % 6 == 0;
        board.rows.push_back(row);
    }
    return board;
}

struct ExactCase {
    const char* behaviour;
    bool networks;
    int boards;
    Exact (*exact)(const Board&);
};

const ExactCase kExactCases[] = {
    {"without networks", false, 2000, ExactWithoutNetworks},
    {"with networks", true, 400, ExactWithNetworks},
};

TEST(ConsolidationExactTest, DefaultCandidatesGiveTheFewestValuesAndTheLowestTieCost)
{
    std::vector<double> e96;
    const std::shared_ptr<const ValueTable> table = SeriesTable(SeriesKind::E96);
    for (int i = 0; i < table->size(); ++i) e96.push_back((*table)[i].value);
    for (const ExactCase& c : kExactCases) {
        std::mt19937 random(29);
        int compared = 0;
        for (int trial = 0; trial < c.boards; ++trial) {
            const Board board = RandomBoard(random, e96);
            const std::string what = std::string(c.behaviour) + ", board " + std::to_string(trial);
            const Exact exact = c.exact(board);
            const Consolidation consolidation = Consolidate(board, {DefaultCandidates(board), c.networks, 60.0});
            EXPECT_TRUE(consolidation.proven) << what;
            EXPECT_TRUE(consolidation.tiesSettled) << what;
            EXPECT_FALSE(consolidation.stopped) << what;
            for (size_t r = 0; r < board.rows.size(); ++r) {
                EXPECT_TRUE(Within(consolidation.rows[r].result, board.rows[r])) << what << ", row " << r;
            }
            if (exact.fewest == 0) {  // more values than the exact search looks at
                EXPECT_GT(consolidation.values.size(), 2u) << what;
                continue;
            }
            ++compared;
            EXPECT_EQ(consolidation.values.size(), exact.fewest) << what;
            EXPECT_EQ(consolidation.fewestPossible, exact.fewest) << what;
            EXPECT_NEAR(TieCostOf(board, consolidation), exact.tieCost, 1e-9) << what;
        }
        // Most boards are small enough for the exact search to settle.
        EXPECT_GT(compared, c.boards / 2) << c.behaviour;
    }
}

}  // namespace
