#include "engine/boards/Consolidation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "engine/boards/internal/CoverSearch.h"
#include "engine/boards/internal/MipModel.h"
#include "engine/values/SeriesTables.h"

namespace zorvik {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Candidates this close are one value: "4k7" and 4.7e3 read a bit apart in the last digit.
constexpr double kSameValue = 1e-9;

// The candidates ascending, close repeats dropped, with every kept value.
std::vector<double> ValueList(const Board& board, const std::vector<double>& candidates)
{
    std::vector<double> values = candidates;
    for (const BoardRow& row : board.rows) {
        if (row.keep) values.push_back(row.ohms);
    }
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (double value : values) {
        if (distinct.empty() || value > distinct.back() * (1 + kSameValue)) distinct.push_back(value);
    }
    return distinct;
}

int IndexOf(const std::vector<double>& values, double ohms)
{
    const auto found = std::lower_bound(values.begin(), values.end(), ohms * (1 - kSameValue));
    return static_cast<int>(found - values.begin());
}

// Rows alike in value, allowance and Keep are served alike: the model sees them once.
struct Demand {
    double ohms;
    double allowancePercent;
    bool keep;
    size_t positions = 0;
    std::vector<ServingOption> options{};
};

// What one option costs in the ties: a network outweighs every error, since a position's
// |error| / allowance is at most 1.
double TieCost(const Demand& demand, const ServingOption& option, double networkWeight)
{
    const double network = option.net == BoardNet::kSingle ? 0.0 : networkWeight;
    const double error = demand.allowancePercent > 0 ? std::abs(option.errorPercent) / demand.allowancePercent : 0.0;
    return static_cast<double>(demand.positions) * (network + error);
}

class ConsolidationProblem {
public:
    ConsolidationProblem(const Board& board, const ConsolidationRequest& request)
        : values_(ValueList(board, request.candidates))
    {
        std::map<std::tuple<double, double, bool>, size_t> demandOf;
        for (const BoardRow& row : board.rows) {
            const auto [entry, added] = demandOf.emplace(
                std::tuple(row.ohms, row.keep ? 0.0 : row.allowancePercent, row.keep), demands_.size());
            if (added) demands_.push_back({row.ohms, row.keep ? 0.0 : row.allowancePercent, row.keep});
            demands_[entry->second].positions += row.positions.size();
            rowDemand_.push_back(entry->second);
        }
        std::vector<UnservedRow> unserved;
        for (Demand& demand : demands_) {
            if (demand.keep) {
                const int index = IndexOf(values_, demand.ohms);
                demand.options.push_back({BoardNet::kSingle, index, -1, values_[index], 0.0});
            } else {
                demand.options = ServingOptions(values_, demand.ohms, demand.allowancePercent, request.networks);
            }
        }
        for (size_t row = 0; row < board.rows.size(); ++row) {
            if (demands_[rowDemand_[row]].options.empty()) unserved.push_back(Nearest(row, board.rows[row].ohms));
        }
        if (!unserved.empty()) throw UnservableBoard(std::move(unserved));
        networkWeight_ = static_cast<double>(board.PositionCount()) + 1.0;
    }

    // The ties of a board without networks, as an integer program: at most `mostValues` values
    // and the smallest error. A value is a binary column, each option a continuous one: once the
    // set is chosen, the best options need no branching. Each position's values lie in one
    // interval, which keeps the relaxation close: the solver settles the ties of 60 positions in
    // milliseconds. With networks (48 thousand option columns for 60 positions) it found no
    // solution in two minutes; CoverSearch settles those ties instead.
    MipModel TieModel(double mostValues) const
    {
        MipModel model;
        const std::vector<int> valueColumn = AddValueColumns(model);
        for (const Demand& demand : demands_) {
            std::vector<MipModel::Term> chooseOne;
            std::map<int, std::vector<MipModel::Term>> usesValue;
            for (const ServingOption& option : demand.options) {
                const int column = model.AddContinuous(0.0, 1.0, TieCost(demand, option, networkWeight_));
                chooseOne.push_back({column, 1.0});
                usesValue[option.r1].push_back({column, 1.0});
                if (option.r2 >= 0 && option.r2 != option.r1) usesValue[option.r2].push_back({column, 1.0});
            }
            model.AddRow(chooseOne, 1.0, 1.0);
            // The options that use a value together at most as much as the value is taken: an
            // option may only be chosen from the set, and this aggregate keeps the relaxation
            // tight, since one position takes one option.
            for (auto& [value, terms] : usesValue) {
                terms.push_back({valueColumn[value], -1.0});
                model.AddRow(terms, -kInfinity, 0.0);
            }
            if (demand.keep) model.AddRow({{valueColumn[demand.options.front().r1], 1.0}}, 1.0, 1.0);
        }
        AddCountRow(model, valueColumn, mostValues);
        return model;
    }

    // A first set, from which the search descends: time and again the value that serves the most
    // positions not yet served, with the values already taken; when none serves another alone,
    // both values of a pair of the first position not yet served. Then every value the others can
    // do without is left out again, the last taken first. Greedy choices by the positions a value
    // serves find far smaller sets with networks than by the options a position has (17 values
    // instead of 24 on a board of 60 positions with E96 candidates, where 14 is the fewest).
    ValueSet GreedyStart() const
    {
        ValueSet taken(values_.size(), 0);
        std::vector<int> takenOrder;
        const auto take = [&](int value) {
            if (!taken[value]) takenOrder.push_back(value);
            taken[value] = 1;
        };
        std::vector<size_t> gain(values_.size());
        std::vector<size_t> countedFor(values_.size());
        for (;;) {
            std::fill(gain.begin(), gain.end(), 0);
            std::fill(countedFor.begin(), countedFor.end(), demands_.size());
            const ServingOption* firstUnserved = nullptr;
            for (size_t d = 0; d < demands_.size(); ++d) {
                if (IsServed(demands_[d], taken)) continue;
                if (firstUnserved == nullptr) firstUnserved = &demands_[d].options.front();
                for (const ServingOption& option : demands_[d].options) {
                    const int adds = MissingValue(option, taken);
                    if (adds >= 0 && countedFor[adds] != d) {
                        countedFor[adds] = d;
                        ++gain[adds];
                    }
                }
            }
            if (firstUnserved == nullptr) break;
            const auto best = std::max_element(gain.begin(), gain.end());
            if (*best > 0) {
                take(static_cast<int>(best - gain.begin()));
            } else {
                take(firstUnserved->r1);
                take(firstUnserved->r2);
            }
        }
        for (auto value = takenOrder.rbegin(); value != takenOrder.rend(); ++value) {
            taken[*value] = 0;
            const bool needed = std::any_of(demands_.begin(), demands_.end(),
                                            [&](const Demand& demand) { return !IsServed(demand, taken); });
            if (needed) taken[*value] = 1;
        }
        while (ReplaceTwoByOne(taken)) { }
        return taken;
    }

    const std::vector<double>& Values() const { return values_; }

    std::vector<CoverDemand> CoverDemands() const
    {
        std::vector<CoverDemand> demands;
        for (const Demand& demand : demands_) demands.push_back({demand.ohms, demand.options, demand.positions});
        return demands;
    }

    // The set the value columns of a tie model's solution take.
    ValueSet SetOf(const std::vector<double>& solution) const
    {
        ValueSet taken(values_.size(), 0);
        int column = 0;
        ForEachValueColumn([&](int value) { taken[value] = solution[column++] > 0.5; });
        return taken;
    }

    // What a set costs in the ties, each demand on its best option the set offers: the tie model's
    // objective.
    double TieCostOf(const ValueSet& taken) const
    {
        double cost = 0.0;
        for (const Demand& demand : demands_) cost += TieCost(demand, BestOption(demand, taken), networkWeight_);
        return cost;
    }

    // The consolidation of a set: each row served by its best option the set offers, and the set
    // without values no row uses.
    Consolidation Outcome(const ValueSet& taken, const Board& board) const
    {
        Consolidation consolidation;
        std::set<int> used;
        for (size_t row = 0; row < board.rows.size(); ++row) {
            const Demand& demand = demands_[rowDemand_[row]];
            const ServingOption& option = BestOption(demand, taken);
            consolidation.rows.push_back({option.net, values_[option.r1], option.r2 >= 0 ? values_[option.r2] : 0.0,
                                          option.result, option.errorPercent});
            used.insert(option.r1);
            if (option.r2 >= 0) used.insert(option.r2);
        }
        for (int value : used) consolidation.values.push_back(values_[value]);
        return consolidation;
    }

private:
    // A binary column per value some option uses, first in the tie model, in ForEachValueColumn's
    // order; -1 for the others.
    std::vector<int> AddValueColumns(MipModel& model) const
    {
        std::vector<int> valueColumn(values_.size(), -1);
        ForEachValueColumn([&](int value) { valueColumn[value] = model.AddBinary(0.0); });
        return valueColumn;
    }

    // At most `mostValues` values.
    static void AddCountRow(MipModel& model, const std::vector<int>& valueColumn, double mostValues)
    {
        std::vector<MipModel::Term> count;
        for (int column : valueColumn) {
            if (column >= 0) count.push_back({column, 1.0});
        }
        model.AddRow(count, -kInfinity, mostValues);
    }

    template <class Visit> void ForEachValueColumn(Visit visit) const
    {
        std::vector<char> seen(values_.size(), 0);
        for (const Demand& demand : demands_) {
            for (const ServingOption& option : demand.options) {
                for (int value : {option.r1, option.r2}) {
                    if (value >= 0 && !seen[value]) {
                        seen[value] = 1;
                        visit(value);
                    }
                }
            }
        }
    }

    // The value an option of a position not yet served still needs when it needs one; -1 when it
    // needs two.
    static int MissingValue(const ServingOption& option, const ValueSet& taken)
    {
        if (option.r2 < 0 || option.r2 == option.r1 || taken[option.r2]) return option.r1;
        return taken[option.r1] ? option.r2 : -1;
    }

    // Replaces two values of the set by one that, with the others, serves every position, if
    // there is one: the first set then needs a value less. Greedy choices leave such pairs: on the
    // example board with networks 6 values where 5 serve.
    bool ReplaceTwoByOne(ValueSet& taken) const
    {
        std::vector<int> set;
        for (size_t value = 0; value < taken.size(); ++value) {
            if (taken[value]) set.push_back(static_cast<int>(value));
        }
        for (size_t i = 0; i < set.size(); ++i) {
            for (size_t j = i + 1; j < set.size(); ++j) {
                taken[set[i]] = taken[set[j]] = 0;
                std::vector<const Demand*> unserved;
                for (const Demand& demand : demands_) {
                    if (!IsServed(demand, taken)) unserved.push_back(&demand);
                }
                if (unserved.empty()) return true;  // the others serve every position on their own
                // The one value serves the first position left unserved, alone or with another.
                for (const ServingOption& option : unserved.front()->options) {
                    const int value = MissingValue(option, taken);
                    if (value < 0) continue;
                    taken[value] = 1;
                    if (std::all_of(unserved.begin(), unserved.end(),
                                    [&](const Demand* demand) { return IsServed(*demand, taken); })) {
                        return true;
                    }
                    taken[value] = 0;
                }
                taken[set[i]] = taken[set[j]] = 1;
            }
        }
        return false;
    }

    static bool IsServed(const Demand& demand, const ValueSet& taken)
    {
        return std::any_of(demand.options.begin(), demand.options.end(), [&](const ServingOption& option) {
            return taken[option.r1] && (option.r2 < 0 || taken[option.r2]);
        });
    }

    const ServingOption& BestOption(const Demand& demand, const ValueSet& taken) const
    {
        const ServingOption* best = nullptr;
        double bestCost = kInfinity;
        for (const ServingOption& option : demand.options) {
            if (!taken[option.r1] || (option.r2 >= 0 && !taken[option.r2])) continue;
            const double cost = TieCost(demand, option, networkWeight_);
            if (cost < bestCost) {
                best = &option;
                bestCost = cost;
            }
        }
        return *best;
    }

    UnservedRow Nearest(size_t row, double ohms) const
    {
        UnservedRow unserved{row, 0.0, kInfinity};
        for (double value : values_) {
            const double error = (value - ohms) / ohms * 100.0;
            if (std::abs(error) < std::abs(unserved.nearestErrorPercent)) unserved = {row, value, error};
        }
        return unserved;
    }

    std::vector<double> values_;
    std::vector<Demand> demands_;
    std::vector<size_t> rowDemand_;  // the demand of each board row
    double networkWeight_ = 1.0;
};

// The share of the time left kept for the integer solver to stop: past its limit it still ends the
// node at hand and tidies up.
constexpr double kStopShare = 0.3;
// Longer limits are no limit: a week, well inside the clock's range.
constexpr double kLongestSolve = 7 * 24 * 3600.0;

class Deadline {
public:
    explicit Deadline(double seconds)
        : end_(std::chrono::steady_clock::now()
               + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(std::min(seconds, kLongestSolve))))
    {
    }
    double SecondsLeft() const
    {
        return std::max(0.0, std::chrono::duration<double>(end_ - std::chrono::steady_clock::now()).count());
    }
    std::chrono::steady_clock::time_point End() const { return end_; }

private:
    std::chrono::steady_clock::time_point end_;
};

// The ties among the sets of `chosen`'s size on a board without networks, by the integer program.
CoverSearch::Ties TiesWithoutNetworks(const ConsolidationProblem& problem, const ValueSet& chosen,
                                      const Deadline& deadline, std::stop_token stop)
{
    const MipModel::Outcome outcome
        = problem.TieModel(static_cast<double>(SizeOf(chosen))).Solve(deadline.SecondsLeft() * (1 - kStopShare), stop);
    if (outcome.status == MipModel::Outcome::kCancelled) throw ConsolidationCancelled();
    CoverSearch::Ties ties{chosen, outcome.status == MipModel::Outcome::kOptimal};
    // Stopped by the time, the solver's best may tie worse than the set it was not given.
    if (!outcome.solution.empty() && (ties.settled || outcome.objective < problem.TieCostOf(chosen))) {
        ties.set = problem.SetOf(outcome.solution);
    }
    return ties;
}

}  // namespace

std::vector<double> DefaultCandidates(const Board& board)
{
    std::vector<double> candidates;
    for (const BoardRow& row : board.rows) candidates.push_back(row.ohms);
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    for (int i = 0; i < e96->size(); ++i) candidates.push_back((*e96)[i].value);
    return candidates;
}

Consolidation Consolidate(const Board& board, const ConsolidationRequest& request, std::stop_token stop)
{
    const ConsolidationProblem problem(board, request);
    const Deadline deadline(request.timeLimitSeconds);
    const auto cancelledIfAsked = [&] {
        if (stop.stop_requested()) throw ConsolidationCancelled();
    };

    const ValueSet greedy = problem.GreedyStart();
    cancelledIfAsked();
    CoverSearch search(problem.Values(), problem.CoverDemands(), SizeOf(greedy));
    const CoverSearch::Fewest fewest = search.FewestValues(greedy, deadline.End(), stop);
    ValueSet chosen = fewest.set;

    // The ties matter only among sets proven smallest; without that proof there is no time left.
    bool tiesSettled = false;
    if (fewest.proven && !stop.stop_requested()) {
        const CoverSearch::Ties ties = request.networks
            ? search.SettleTies(
                chosen, SizeOf(chosen), [&](const ValueSet& set) { return problem.TieCostOf(set); }, deadline.End(),
                stop)
            : TiesWithoutNetworks(problem, chosen, deadline, stop);
        chosen = ties.set;
        tiesSettled = ties.settled;
    }
    Consolidation consolidation = problem.Outcome(chosen, board);
    consolidation.stopped = stop.stop_requested();
    consolidation.proven = fewest.proven;
    consolidation.tiesSettled = tiesSettled && !consolidation.stopped;
    consolidation.fewestPossible = std::min(fewest.bound, consolidation.values.size());
    return consolidation;
}

}  // namespace zorvik
