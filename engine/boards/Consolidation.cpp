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

// Longer limits are no limit: a week, well inside the clock's range.
constexpr double kLongestSolve = 7 * 24 * 3600.0;

// When the consolidation must be done, and its SAT search a little earlier: tearing a solver down
// takes 40 to 80 ms on a board of 2,000 positions with networks, so the search ends a tenth of the
// time limit before it, 150 ms at the most.
class Deadline {
    using Clock = std::chrono::steady_clock;

public:
    explicit Deadline(double seconds)
        : end_(Clock::now() + ToDuration(std::min(seconds, kLongestSolve)))
        , searchEnd_(end_ - ToDuration(std::min(seconds / 10, kLongestTeardown)))
    {
    }
    Clock::time_point End() const { return end_; }
    Clock::time_point SearchEnd() const { return searchEnd_; }
    bool Passed() const { return Clock::now() >= end_; }

private:
    static constexpr double kLongestTeardown = 0.15;

    static Clock::duration ToDuration(double seconds)
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    Clock::time_point end_;
    Clock::time_point searchEnd_;
};

// The most ways of serving positions the search holds: 3 million take about 100 MB, and twice
// that in the SAT search's clauses. A board with more, such as 20,000 positions of their own values
// with networks, is served from a greedy start without the search.
constexpr size_t kMostServingOptions = 3'000'000;
// Looks at the clock and the stop request once some thousands of options were looked at, a few
// microseconds of work.
class WorkWatch {
public:
    WorkWatch(const Deadline& deadline, std::stop_token stop)
        : deadline_(deadline)
        , stop_(std::move(stop))
    {
    }

    // Whether the time is up or a stop was requested, after `work` more options.
    bool Over(size_t work)
    {
        constexpr size_t kWorkBetweenClockReads = 20'000;
        work_ += work;
        if (work_ < kWorkBetweenClockReads) return false;
        work_ = 0;
        return stop_.stop_requested() || deadline_.Passed();
    }

private:
    const Deadline& deadline_;
    std::stop_token stop_;
    size_t work_ = 0;
};

// The fewest ways to serve a position, for a board too large to search: its singles, or when it
// has none its first network.
std::vector<ServingOption> FirstServingOptions(std::span<const double> values, double ohms, double allowancePercent)
{
    std::vector<ServingOption> options = ServingOptions(values, ohms, allowancePercent, false);
    if (options.empty()) {
        options = ServingOptions(values, ohms, allowancePercent, true);
        if (!options.empty()) options.resize(1);
    }
    return options;
}

class ConsolidationProblem {
public:
    ConsolidationProblem(const Board& board, const ConsolidationRequest& request, const Deadline& deadline,
                         std::stop_token stop)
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
        size_t options = 0;
        for (Demand& demand : demands_) {
            if (stop.stop_requested()) throw ConsolidationCancelled();
            if (demand.keep) {
                const int index = IndexOf(values_, demand.ohms);
                demand.options.push_back({BoardNet::kSingle, index, -1, values_[index], 0.0});
                continue;
            }
            // Singles are an interval of the values each: only networks can grow past the search.
            if (!request.networks) {
                demand.options = ServingOptions(values_, demand.ohms, demand.allowancePercent, false);
                continue;
            }
            if (searchable_ && deadline.Passed()) searchable_ = false;
            if (searchable_) {
                demand.options = ServingOptions(values_, demand.ohms, demand.allowancePercent, true);
                options += demand.options.size();
                if (options > kMostServingOptions) searchable_ = false;
            }
            if (!searchable_) demand.options = FirstServingOptions(values_, demand.ohms, demand.allowancePercent);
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
    ValueSet GreedyStart(const Deadline& deadline, std::stop_token stop) const
    {
        WorkWatch watch(deadline, std::move(stop));
        ValueSet taken(values_.size(), 0);
        std::vector<int> takenOrder;
        const auto take = [&](int value) {
            if (!taken[value]) takenOrder.push_back(value);
            taken[value] = 1;
        };
        std::vector<char> served(demands_.size(), 0);
        std::vector<size_t> gain(values_.size());
        std::vector<size_t> countedFor(values_.size());
        for (;;) {
            std::fill(gain.begin(), gain.end(), 0);
            std::fill(countedFor.begin(), countedFor.end(), demands_.size());
            const ServingOption* firstUnserved = nullptr;
            for (size_t d = 0; d < demands_.size(); ++d) {
                if (watch.Over(served[d] ? 1 : demands_[d].options.size())) {
                    return ServeTheRestByFirstOptions(std::move(taken));
                }
                if (served[d] || (served[d] = IsServed(demands_[d], taken))) continue;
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
        LeaveOutUnneeded(taken, takenOrder, watch);
        return taken;
    }

    // How many values some option uses: the SAT search's value count counts them.
    size_t UsedValueCount() const
    {
        std::vector<char> used(values_.size(), 0);
        for (const Demand& demand : demands_) {
            for (const ServingOption& option : demand.options) {
                used[option.r1] = 1;
                if (option.r2 >= 0) used[option.r2] = 1;
            }
        }
        return static_cast<size_t>(std::count(used.begin(), used.end(), 1));
    }

    // Whether the SAT search knows every way to serve each position.
    bool Searchable() const { return searchable_; }

    // No set of fewer values serves every position: positions whose near values lie apart need a
    // value each. Every way to serve a position holds a value near it (alone, or the nearer of a
    // pair), between half its lowest allowed value and twice its highest, so the near values of a
    // position are an interval of the list, and the most intervals apart are as many as the values
    // that stab them all. Weaker than the SAT search's bound, but it needs no options.
    size_t NearValuesApart() const
    {
        std::vector<IntervalDemand> near;
        for (const Demand& demand : demands_) {
            const double share = demand.allowancePercent / 100.0;
            const auto first
                = std::lower_bound(values_.begin(), values_.end(), demand.ohms * (1 - share) / 2 * (1 - 1e-6));
            const auto end
                = std::upper_bound(values_.begin(), values_.end(), demand.ohms * (1 + share) * 2 * (1 + 1e-6));
            if (first == end) continue;
            near.push_back({demand.ohms, static_cast<size_t>(first - values_.begin()),
                            static_cast<size_t>(end - values_.begin()) - 1});
        }
        return FewestStabbingValues(near).size();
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

    // The set with, for each position it does not serve yet, the values of its first option.
    ValueSet ServeTheRestByFirstOptions(ValueSet taken) const
    {
        for (const Demand& demand : demands_) {
            if (IsServed(demand, taken)) continue;
            taken[demand.options.front().r1] = 1;
            if (demand.options.front().r2 >= 0) taken[demand.options.front().r2] = 1;
        }
        return taken;
    }

    // Leaves out every value of the set the others can do without, the last taken first. Each
    // option the set offers counts once for its position: a value can go when no position loses
    // its last option with it. Time linear in the options; when the watch ends it, the set serves
    // every position all the same.
    void LeaveOutUnneeded(ValueSet& taken, const std::vector<int>& takenOrder, WorkWatch& watch) const
    {
        std::vector<size_t> offered(demands_.size(), 0);  // options the set offers each demand
        std::vector<std::vector<std::pair<size_t, size_t>>> usedBy(values_.size());  // (demand, option)
        for (size_t d = 0; d < demands_.size(); ++d) {
            const std::vector<ServingOption>& options = demands_[d].options;
            if (watch.Over(options.size())) return;
            for (size_t o = 0; o < options.size(); ++o) {
                if (!Offers(taken, options[o])) continue;
                ++offered[d];
                usedBy[options[o].r1].push_back({d, o});
                if (options[o].r2 >= 0 && options[o].r2 != options[o].r1) usedBy[options[o].r2].push_back({d, o});
            }
        }
        std::vector<std::pair<size_t, size_t>> lost;
        for (auto value = takenOrder.rbegin(); value != takenOrder.rend(); ++value) {
            if (watch.Over(usedBy[*value].size())) return;
            lost.clear();
            bool needed = false;
            for (const auto& [d, o] : usedBy[*value]) {
                if (!Offers(taken, demands_[d].options[o])) continue;  // gone with a value left out before
                lost.push_back({d, o});
                needed = needed || offered[d] == 1;
                --offered[d];
            }
            if (needed) {
                for (const auto& [d, o] : lost) ++offered[d];
            } else {
                taken[*value] = 0;
            }
        }
    }

    static bool Offers(const ValueSet& taken, const ServingOption& option)
    {
        return taken[option.r1] && (option.r2 < 0 || taken[option.r2]);
    }

    static bool IsServed(const Demand& demand, const ValueSet& taken)
    {
        return std::any_of(demand.options.begin(), demand.options.end(),
                           [&](const ServingOption& option) { return Offers(taken, option); });
    }

    const ServingOption& BestOption(const Demand& demand, const ValueSet& taken) const
    {
        const ServingOption* best = nullptr;
        double bestCost = kInfinity;
        for (const ServingOption& option : demand.options) {
            if (!Offers(taken, option)) continue;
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
    // Every way to serve each position is known: the SAT search can prove the fewest values.
    bool searchable_ = true;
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
        deadline.SearchEnd(), std::move(stop));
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
        start, size, [&](const ValueSet& set) { return problem.TieCostOf(set); }, deadline.SearchEnd(), stop);
}

// The greedy start of a board too large to search, with the bound of its near values.
Consolidation GreedyOutcome(const ConsolidationProblem& problem, const Board& board, const ValueSet& greedy)
{
    Consolidation consolidation = problem.Outcome(greedy, board);
    consolidation.fewestPossible = std::min(problem.NearValuesApart(), consolidation.values.size());
    consolidation.proven = consolidation.fewestPossible == consolidation.values.size();
    return consolidation;
}

// A board with networks, by the SAT search from a greedy start.
Consolidation ConsolidateWithNetworks(const ConsolidationProblem& problem, const Board& board, const Deadline& deadline,
                                      std::stop_token stop)
{
    const ValueSet greedy = problem.GreedyStart(deadline, stop);
    if (!problem.Searchable() || deadline.Passed()
        || CounterClauses(std::vector<size_t>(problem.UsedValueCount(), 1), SizeOf(greedy)) > kMostCounterClauses) {
        return GreedyOutcome(problem, board, greedy);
    }
    CoverSearch search(problem.Values(), problem.CoverDemands(), SizeOf(greedy), deadline.SearchEnd(), stop);
    if (!search.Built()) return GreedyOutcome(problem, board, greedy);
    const CoverSearch::Fewest fewest = search.FewestValues(greedy, deadline.SearchEnd(), stop);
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

namespace {

// The rows of one package, as a board of their own.
struct PackageGroup {
    Board board;
    std::vector<size_t> rows;  // each row's index in the whole board
};

// A group per package in the order the board first names it; rows without a package form one.
std::vector<PackageGroup> GroupsByPackage(const Board& board)
{
    std::vector<PackageGroup> groups;
    std::map<std::string, size_t> groupOf;
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const auto [entry, added] = groupOf.emplace(board.rows[r].package, groups.size());
        if (added) groups.emplace_back();
        groups[entry->second].board.rows.push_back(board.rows[r]);
        groups[entry->second].rows.push_back(r);
    }
    return groups;
}

// Puts a group's consolidation into the whole board's.
void Merge(const PackageGroup& group, const Consolidation& part, Consolidation& whole)
{
    for (size_t r = 0; r < group.rows.size(); ++r) whole.rows[group.rows[r]] = part.rows[r];
    whole.values.insert(whole.values.end(), part.values.begin(), part.values.end());
    whole.proven = whole.proven && part.proven;
    whole.tiesSettled = whole.tiesSettled && part.tiesSettled;
    whole.fewestPossible += part.fewestPossible;
    whole.linesAfter += part.values.size();
}

// Every part of a value in a package takes the tightest tolerance its positions there have: a
// 5 % position may take the board's 1 % part of its new value, never the other way round.
void TightenTolerances(const Board& board, Consolidation& consolidation)
{
    std::map<std::pair<std::string, double>, double> tightest;
    const auto partsOf = [](const RowServing& serving) {
        return serving.net == BoardNet::kSingle ? std::vector<double>{serving.r1}
                                                : std::vector<double>{serving.r1, serving.r2};
    };
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const BoardRow& row = board.rows[r];
        if (!row.tolerancePercent) continue;
        for (double part : partsOf(consolidation.rows[r])) {
            const auto [entry, added] = tightest.emplace(std::pair(row.package, part), *row.tolerancePercent);
            if (!added) entry->second = std::min(entry->second, *row.tolerancePercent);
        }
    }
    for (size_t r = 0; r < board.rows.size(); ++r) {
        RowServing& serving = consolidation.rows[r];
        for (double part : partsOf(serving)) {
            const auto found = tightest.find(std::pair(board.rows[r].package, part));
            if (found == tightest.end()) continue;
            serving.tolerancePercent = std::min(serving.tolerancePercent.value_or(found->second), found->second);
        }
    }
}

}  // namespace

Consolidation Consolidate(const Board& board, const ConsolidationRequest& request, std::stop_token stop)
{
    if (stop.stop_requested()) throw ConsolidationCancelled();
    const Deadline deadline(request.timeLimitSeconds);
    const std::vector<PackageGroup> groups = GroupsByPackage(board);
    std::vector<ConsolidationProblem> problems;
    std::vector<UnservedRow> unserved;
    for (const PackageGroup& group : groups) {
        try {
            problems.emplace_back(group.board, request, deadline, stop);
        } catch (const UnservableBoard& unservable) {
            for (UnservedRow row : unservable.Rows()) {
                row.row = group.rows[row.row];
                unserved.push_back(row);
            }
        }
    }
    if (!unserved.empty()) {
        std::sort(unserved.begin(), unserved.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
        throw UnservableBoard(std::move(unserved));
    }
    Consolidation consolidation;
    consolidation.rows.resize(board.rows.size());
    consolidation.proven = true;
    consolidation.tiesSettled = true;
    for (size_t g = 0; g < groups.size(); ++g) {
        Merge(groups[g],
              request.networks ? ConsolidateWithNetworks(problems[g], groups[g].board, deadline, stop)
                               : ConsolidateSingles(problems[g], groups[g].board, deadline, stop),
              consolidation);
    }
    std::sort(consolidation.values.begin(), consolidation.values.end());
    consolidation.values.erase(std::unique(consolidation.values.begin(), consolidation.values.end()),
                               consolidation.values.end());
    TightenTolerances(board, consolidation);
    consolidation.stopped = stop.stop_requested();
    if (consolidation.stopped) consolidation.tiesSettled = false;
    return consolidation;
}

std::vector<SweepPoint> SweepAllowances(const Board& board, const ConsolidationRequest& request, std::stop_token stop)
{
    ConsolidationRequest share = request;
    share.timeLimitSeconds = request.timeLimitSeconds / static_cast<double>(std::size(kSweepAllowances));
    std::vector<SweepPoint> sweep;
    for (double allowance : kSweepAllowances) {
        Board swept = board;
        for (BoardRow& row : swept.rows) {
            if (!row.allowanceGiven) row.allowancePercent = allowance;
        }
        sweep.push_back({allowance, Consolidate(swept, share, stop)});
    }
    return sweep;
}

}  // namespace zorvik
