#include "engine/boards/Consolidation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/boards/internal/CoverSearch.h"
#include "engine/boards/internal/IntervalCover.h"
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

// What serving a demand by `net` of resistance `result` costs in the ties: a network outweighs
// every error, since a position's |error| / allowance is at most 1.
double TieCost(const Demand& demand, BoardNet net, double result, double networkWeight)
{
    const double network = net == BoardNet::kSingle ? 0.0 : networkWeight;
    const double error = demand.allowancePercent > 0
        ? std::abs((result - demand.ohms) / demand.ohms * 100.0) / demand.allowancePercent
        : 0.0;
    return static_cast<double>(demand.positions) * (network + error);
}

double TieCost(const Demand& demand, const ServingOption& option, double networkWeight)
{
    return TieCost(demand, option.net, option.result, networkWeight);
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

    // Each demand as the interval of the values that serve it alone (its options' singles, which
    // come first, in ascending order); nullopt when a demand has no single.
    std::optional<std::vector<IntervalDemand>> IntervalDemands() const
    {
        std::vector<IntervalDemand> intervals;
        for (const Demand& demand : demands_) {
            const auto singlesEnd = std::find_if(demand.options.begin(), demand.options.end(),
                                                 [](const ServingOption& o) { return o.net != BoardNet::kSingle; });
            if (singlesEnd == demand.options.begin()) return std::nullopt;
            intervals.push_back({demand.ohms, static_cast<size_t>(demand.options.front().r1),
                                 static_cast<size_t>(std::prev(singlesEnd)->r1)});
        }
        return intervals;
    }

    // What serving demand `demand` by value `value` alone costs in the ties.
    double SingleCost(size_t demand, size_t value) const
    {
        return TieCost(demands_[demand], BoardNet::kSingle, values_[value], networkWeight_);
    }

    ValueSet SetOf(const std::vector<size_t>& indices) const
    {
        ValueSet set(values_.size(), 0);
        for (size_t index : indices) set[index] = 1;
        return set;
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

}  // namespace

std::vector<double> DefaultCandidates(const Board& board)
{
    std::vector<double> candidates;
    for (const BoardRow& row : board.rows) candidates.push_back(row.ohms);
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    for (int i = 0; i < e96->size(); ++i) candidates.push_back((*e96)[i].value);
    return candidates;
}

namespace {

// The set of the fewest values that serve every position alone at the lowest cost; nullopt when
// stopped first.
std::optional<ValueSet> CheapestSingles(const ConsolidationProblem& problem,
                                        const std::vector<IntervalDemand>& intervals, const Deadline& deadline,
                                        std::stop_token stop)
{
    const std::optional<std::vector<size_t>> cheapest = CheapestFewestValues(
        problem.Values(), intervals, [&](size_t demand, size_t value) { return problem.SingleCost(demand, value); },
        deadline.End(), std::move(stop));
    if (!cheapest) return std::nullopt;
    return problem.SetOf(*cheapest);
}

// A board without networks: each position's values are an interval of the list, and the fewest
// values and their ties follow exactly from IntervalCover.
Consolidation ConsolidateSingles(const ConsolidationProblem& problem, const Board& board, const Deadline& deadline,
                                 std::stop_token stop)
{
    const std::vector<IntervalDemand> intervals = *problem.IntervalDemands();
    const std::optional<ValueSet> cheapest = CheapestSingles(problem, intervals, deadline, stop);
    Consolidation consolidation
        = problem.Outcome(cheapest ? *cheapest : problem.SetOf(FewestStabbingValues(intervals)), board);
    consolidation.proven = true;
    consolidation.tiesSettled = cheapest.has_value();
    consolidation.fewestPossible = consolidation.values.size();
    return consolidation;
}

// The ties among the sets of `size` values: when that few values serve every position alone, no
// set of that size needs a network, and the interval program settles the ties exactly, in
// polynomial time; else the SAT search weighs set after set.
CoverSearch::Ties SettleTies(const ConsolidationProblem& problem, CoverSearch& search, const ValueSet& start,
                             const Deadline& deadline, std::stop_token stop)
{
    const size_t size = SizeOf(start);
    if (const std::optional<std::vector<IntervalDemand>> intervals = problem.IntervalDemands();
        intervals && FewestStabbingValues(*intervals).size() == size) {
        const std::optional<ValueSet> cheapest = CheapestSingles(problem, *intervals, deadline, stop);
        return {cheapest.value_or(start), cheapest.has_value()};
    }
    return search.SettleTies(
        start, size, [&](const ValueSet& set) { return problem.TieCostOf(set); }, deadline.End(), stop);
}

// A board with networks, by the SAT search from a greedy start.
Consolidation ConsolidateWithNetworks(const ConsolidationProblem& problem, const Board& board, const Deadline& deadline,
                                      std::stop_token stop)
{
    const ValueSet greedy = problem.GreedyStart();
    if (stop.stop_requested()) throw ConsolidationCancelled();
    CoverSearch search(problem.Values(), problem.CoverDemands(), SizeOf(greedy));
    const CoverSearch::Fewest fewest = search.FewestValues(greedy, deadline.End(), stop);
    ValueSet chosen = fewest.set;
    // The ties matter only among sets proven smallest; without that proof there is no time left.
    bool tiesSettled = false;
    if (fewest.proven && !stop.stop_requested()) {
        const CoverSearch::Ties ties = SettleTies(problem, search, chosen, deadline, stop);
        chosen = ties.set;
        tiesSettled = ties.settled;
    }
    Consolidation consolidation = problem.Outcome(chosen, board);
    consolidation.proven = fewest.proven;
    consolidation.tiesSettled = tiesSettled;
    consolidation.fewestPossible = std::min(fewest.bound, consolidation.values.size());
    return consolidation;
}

}  // namespace

Consolidation Consolidate(const Board& board, const ConsolidationRequest& request, std::stop_token stop)
{
    const ConsolidationProblem problem(board, request);
    const Deadline deadline(request.timeLimitSeconds);
    Consolidation consolidation = request.networks ? ConsolidateWithNetworks(problem, board, deadline, stop)
                                                   : ConsolidateSingles(problem, board, deadline, stop);
    consolidation.stopped = stop.stop_requested();
    if (consolidation.stopped) consolidation.tiesSettled = false;
    return consolidation;
}

}  // namespace zorvik
