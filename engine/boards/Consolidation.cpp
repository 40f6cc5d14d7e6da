#include "engine/boards/Consolidation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "engine/boards/MipModel.h"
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

    // Stage 1: the fewest values, at most `mostValues`. Only which values serve a position
    // matters here, not how: one of its lone values (alone, or doubled in series or parallel), or
    // a pair of others. A pair is one of the nearer value's partners: the position takes a
    // continuous column per nearer value, no more than that value is taken and no more than its
    // partners together are. For whole sets this is exact (a column reaches 1 only with the value
    // and a partner in the set), and it needs a column per nearer value instead of one per pair:
    // on a board of 60 positions with E96 candidates some 4 thousand columns instead of 48
    // thousand, which the solver's relaxations take in a fraction of the time.
    MipModel CountModel(double mostValues) const
    {
        MipModel model;
        const std::vector<int> valueColumn = AddValueColumns(model, 1.0);
        for (const Demand& demand : demands_) {
            std::set<int> lone;
            for (const ServingOption& option : demand.options) {
                if (option.r2 < 0 || option.r2 == option.r1) lone.insert(option.r1);
            }
            // A pair with a lone value needs more than that value alone: the set never needs it.
            std::map<int, std::set<int>> partnersOf;
            for (const ServingOption& option : demand.options) {
                if (option.r2 < 0 || lone.contains(option.r1) || lone.contains(option.r2)) continue;
                const bool firstNearer = std::abs(std::log(values_[option.r1] / demand.ohms))
                    <= std::abs(std::log(values_[option.r2] / demand.ohms));
                const auto [nearer, partner]
                    = firstNearer ? std::pair(option.r1, option.r2) : std::pair(option.r2, option.r1);
                partnersOf[nearer].insert(partner);
            }
            std::vector<MipModel::Term> served;
            for (int value : lone) served.push_back({valueColumn[value], 1.0});
            for (const auto& [nearer, partners] : partnersOf) {
                const int column = model.AddContinuous(0.0, 1.0, 0.0);
                served.push_back({column, 1.0});
                model.AddRow({{column, 1.0}, {valueColumn[nearer], -1.0}}, -kInfinity, 0.0);
                std::vector<MipModel::Term> withPartner{{column, 1.0}};
                for (int partner : partners) withPartner.push_back({valueColumn[partner], -1.0});
                model.AddRow(withPartner, -kInfinity, 0.0);
            }
            model.AddRow(served, 1.0, kInfinity);
            if (demand.keep) model.AddRow({{valueColumn[demand.options.front().r1], 1.0}}, 1.0, 1.0);
        }
        AddCountRow(model, valueColumn, mostValues);
        return model;
    }

    // Stage 2: at most `mostValues` values, the fewest networks and then the smallest error. A
    // value is a binary column, each option a continuous one: once the set is chosen, the best
    // options need no branching.
    MipModel TieModel(double mostValues) const
    {
        MipModel model;
        const std::vector<int> valueColumn = AddValueColumns(model, 0.0);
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

    // A first set, as the count model's value columns: time and again the value that serves the
    // most positions not yet served, with the values already taken; when none serves another
    // alone, both values of a pair of the first position not yet served. Then every value the
    // others can do without is left out again, the last taken first. Greedy choices by the
    // positions a value serves find far smaller sets with networks than by the options a
    // position has (17 values instead of 24 on a board of 60 positions with E96 candidates).
    std::vector<double> GreedyStart() const
    {
        std::vector<char> taken(values_.size(), 0);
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
        std::vector<double> start;
        ForEachValueColumn([&](int value) { start.push_back(taken[value] ? 1.0 : 0.0); });
        return start;
    }

    // The set the value columns of a solution take, and its size.
    std::vector<char> SetOf(const std::vector<double>& valueColumns) const
    {
        std::vector<char> taken(values_.size(), 0);
        int column = 0;
        ForEachValueColumn([&](int value) { taken[value] = valueColumns[column++] > 0.5; });
        return taken;
    }
    static double SizeOf(const std::vector<double>& valueColumns)
    {
        return static_cast<double>(
            std::count_if(valueColumns.begin(), valueColumns.end(), [](double x) { return x > 0.5; }));
    }

    // What a set costs in the ties, each demand on its best option the set offers: the tie model's
    // objective.
    double TieCostOf(const std::vector<char>& taken) const
    {
        double cost = 0.0;
        for (const Demand& demand : demands_) cost += TieCost(demand, BestOption(demand, taken), networkWeight_);
        return cost;
    }

    // The consolidation of a set: each row served by its best option the set offers, and the set
    // without values no row uses.
    Consolidation Outcome(const std::vector<char>& taken, const Board& board) const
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
    // A binary column per value some option uses, first in every model, in ForEachValueColumn's
    // order; -1 for the others.
    std::vector<int> AddValueColumns(MipModel& model, double objective) const
    {
        std::vector<int> valueColumn(values_.size(), -1);
        ForEachValueColumn([&](int value) { valueColumn[value] = model.AddBinary(objective); });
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
    static int MissingValue(const ServingOption& option, const std::vector<char>& taken)
    {
        if (option.r2 < 0 || option.r2 == option.r1 || taken[option.r2]) return option.r1;
        return taken[option.r1] ? option.r2 : -1;
    }

    // Replaces two values of the set by one that, with the others, serves every position, if
    // there is one: the first set then needs a value less. Greedy choices leave such pairs: on the
    // example board with networks 6 values where 5 serve.
    bool ReplaceTwoByOne(std::vector<char>& taken) const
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

    static bool IsServed(const Demand& demand, const std::vector<char>& taken)
    {
        return std::any_of(demand.options.begin(), demand.options.end(), [&](const ServingOption& option) {
            return taken[option.r1] && (option.r2 < 0 || taken[option.r2]);
        });
    }

    const ServingOption& BestOption(const Demand& demand, const std::vector<char>& taken) const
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

// The share of the time limit kept for the ties: the count comes first.
constexpr double kTieShare = 0.1;
// The share kept for the solver to stop: past its limit it still ends the node at hand and
// tidies up, some 2 s with networks on a 60-position board while sharing two cores.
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

private:
    std::chrono::steady_clock::time_point end_;
};

MipModel::Outcome Solved(const MipModel& model, double seconds, std::stop_token stop)
{
    MipModel::Outcome outcome = model.Solve(seconds, stop);
    if (outcome.status == MipModel::Outcome::kCancelled || stop.stop_requested()) throw ConsolidationCancelled();
    return outcome;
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

    // The count asks for a set smaller than the greedy one, and none proves that one smallest.
    // Given the greedy set as a start instead, the solver spent most of its time completing it
    // (27 of 34 s on a board of 150 positions with networks).
    const std::vector<double> greedy = problem.GreedyStart();
    const double greedySize = problem.SizeOf(greedy);
    const MipModel::Outcome count
        = Solved(problem.CountModel(greedySize - 1), deadline.SecondsLeft() * (1 - kTieShare - kStopShare), stop);
    std::vector<double> chosen = greedy;
    if (!count.solution.empty()) {
        chosen.assign(count.solution.begin(), count.solution.begin() + static_cast<long>(greedy.size()));
    }
    const bool proven = count.status == MipModel::Outcome::kOptimal || count.status == MipModel::Outcome::kInfeasible;

    // The ties matter only among sets proven smallest; without that proof there is no time left.
    bool tiesSettled = false;
    if (proven) {
        const MipModel::Outcome ties
            = Solved(problem.TieModel(problem.SizeOf(chosen)), deadline.SecondsLeft() * (1 - kStopShare), stop);
        tiesSettled = ties.status == MipModel::Outcome::kOptimal;
        // Stopped by the time, the solver's best may tie worse than the set it was not given.
        if (!ties.solution.empty() && (tiesSettled || ties.objective < problem.TieCostOf(problem.SetOf(chosen)))) {
            chosen.assign(ties.solution.begin(), ties.solution.begin() + static_cast<long>(greedy.size()));
        }
    }
    Consolidation consolidation = problem.Outcome(problem.SetOf(chosen), board);
    consolidation.proven = proven;
    consolidation.tiesSettled = tiesSettled;
    // The solver's bound is one on sets smaller than the greedy one: no bound on the greedy one.
    const double size = static_cast<double>(consolidation.values.size());
    const double bound = std::clamp(std::ceil(count.bound - 1e-6), 0.0, size);
    consolidation.fewestPossible = static_cast<size_t>(proven ? size : bound);
    return consolidation;
}

}  // namespace zorvik
