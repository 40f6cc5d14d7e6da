/*
 * Turns a board into a covering problem: equal rows become one demand, each demand gets options
 * that serve it, and a set of values is judged by how it serves them. The constructor builds the
 * value list, demands and options, and throws if a row cannot be served; the const methods then
 * read that state. GreedyStart produces a serving set, while TieCostOf and Outcome evaluate a set
 * through BestOption. Options and sets refer to values by index, so values_ must not be reordered
 * once options exist.
 */
#include "engine/boards/internal/ConsolidationProblem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace zorvik {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Candidates this close are one value: "4k7" and 4.7e3 read a bit apart in the last digit.
constexpr double kSameValue = 1e-9;

// The candidates ascending, close repeats dropped, with every kept value.
std::vector<double> ValueList(const Board& board, const std::vector<double>& candidates)
{
    // Kept rows' values join the candidates, so a kept row can be served even if the request does
    // not list its value.
    std::vector<double> values = candidates;
    for (const BoardRow& row : board.rows) {
        if (row.keep) values.push_back(row.ohms);
    }
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (double value : values) {
        // Each value is compared with the last one retained, not with its neighbour, so a chain of
        // tiny steps cannot swallow a value further than 1e-9 from it.
        if (distinct.empty() || value > distinct.back() * (1 + kSameValue)) distinct.push_back(value);
    }
    return distinct;
}

int IndexOf(const std::vector<double>& values, double ohms)
{
    // ValueList may have retained a close value just below ohms in its place, so the search starts
    // that much lower. Only valid for values that went into the list.
    const auto found = std::lower_bound(values.begin(), values.end(), ohms * (1 - kSameValue));
    return static_cast<int>(found - values.begin());
}

// What serving a demand by `net` of resistance `result` costs in the ties: a network outweighs
// every error, since a position's |error| / allowance is at most 1.
double TieCost(const PositionDemand& demand, Combination net, double result, double networkWeight)
{
    const double network = net == Combination::kSingle ? 0.0 : networkWeight;
    // With 3 positions, 5 percent allowed and a result 2 percent off, the error share is 0.4: a
    // single costs 1.2, and a network with weight 11 costs 34.2. Zero allowance, as kept rows
    // have, counts no error, which avoids dividing by zero.
    const double error = demand.allowancePercent > 0
        ? std::abs((result - demand.ohms) / demand.ohms * 100.0) / demand.allowancePercent
        : 0.0;
    return static_cast<double>(demand.positions) * (network + error);
}

double TieCost(const PositionDemand& demand, const ServingOption& option, double networkWeight)
{
    return TieCost(demand, option.net, option.result, networkWeight);
}

// The most ways of serving positions the search holds: 3 million take about 100 MB, and twice
// that in the SAT search's clauses. A board with more, such as 20,000 positions of their own values
// with networks, is served from a greedy start without the search.
constexpr size_t kMostServingOptions = 3'000'000;

// The fewest ways to serve a position, for a board too large to search: its singles, or when it
// has none its first network.
std::vector<ServingOption> FirstServingOptions(std::span<const double> values, double ohms, double allowancePercent)
{
    // All singles are retained, so IntervalDemands stays exact on a board too large to search.
    std::vector<ServingOption> options = ServingOptions(values, ohms, allowancePercent, false);
    if (options.empty()) {
        options = ServingOptions(values, ohms, allowancePercent, true);
        if (!options.empty()) options.resize(1);
    }
    return options;
}

}  // namespace

ConsolidationProblem::ConsolidationProblem(const Board& board, const ConsolidationRequest& request,
                                           const Deadline& deadline, std::stop_token stop)
    : values_(ValueList(board, request.candidates))
{
    // Maps each distinct value, allowance and Keep to its index in demands_. A kept row's
    // allowance is entered as 0, so kept rows of one value share a demand whatever allowance they
    // carry.
    std::map<std::tuple<double, double, bool>, size_t> demandOf;
    for (const BoardRow& row : board.rows) {
        const auto [entry, added]
            = demandOf.emplace(std::tuple(row.ohms, row.keep ? 0.0 : row.allowancePercent, row.keep), demands_.size());
        if (added) demands_.push_back({row.ohms, row.keep ? 0.0 : row.allowancePercent, row.keep});
        demands_[entry->second].positions += row.positions.size();
        rowDemand_.push_back(entry->second);
    }
    std::vector<UnservedRow> unserved;
    size_t options = 0;
    for (PositionDemand& demand : demands_) {
        if (stop.stop_requested()) throw ConsolidationCancelled();
        if (demand.keep) {
            const int index = IndexOf(values_, demand.ohms);
            // A kept row has its own value as the sole option, which forces that value into every
            // set that serves the board.
            demand.options.push_back({Combination::kSingle, index, -1, values_[index], 0.0});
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
            // The demand that crosses the limit gets the short list below too; earlier demands
            // keep their full lists, and later ones skip the networks unless they have no single.
            if (options > kMostServingOptions) searchable_ = false;
        }
        if (!searchable_) demand.options = FirstServingOptions(values_, demand.ohms, demand.allowancePercent);
    }
    for (size_t row = 0; row < board.rows.size(); ++row) {
        if (demands_[rowDemand_[row]].options.empty()) unserved.push_back(Nearest(row, board.rows[row].ohms));
    }
    if (!unserved.empty()) throw UnservableBoard(std::move(unserved));
    // The error shares add up to about 1 per position at most, less than this weight, so one
    // position more on a network outweighs what better errors can save.
    networkWeight_ = static_cast<double>(board.PositionCount()) + 1.0;
}

ValueSet ConsolidationProblem::GreedyStart(const Deadline& deadline, std::stop_token stop) const
{
    WorkWatch watch(deadline, std::move(stop));
    ValueSet taken(values_.size(), 0);
    std::vector<int> takenOrder;
    const auto take = [&](int value) {
        if (!taken[value]) takenOrder.push_back(value);
        taken[value] = 1;
    };
    std::vector<char> served(demands_.size(), 0);
    // For each value, the demands that taking it would newly serve. countedFor holds the last
    // demand counted for a value, so several options of one demand add 1 and not more.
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
            // The set only grows in this loop, so a demand once served stays served and its
            // options need no second look.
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
        // Each demand adds 1 however many positions it stands for, and of equal gains the lowest
        // value wins, since max_element returns the first.
        const auto best = std::max_element(gain.begin(), gain.end());
        if (*best > 0) {
            take(static_cast<int>(best - gain.begin()));
        } else {
            // Zero gain means each option of an unserved demand lacks two values, as a single
            // would have counted. So r2 is a real index here, and every round takes a new value,
            // which ends the loop.
            take(firstUnserved->r1);
            take(firstUnserved->r2);
        }
    }
    LeaveOutUnneeded(taken, takenOrder, watch);
    return taken;
}

size_t ConsolidationProblem::UsedValueCount() const
{
    std::vector<char> used(values_.size(), 0);
    for (const PositionDemand& demand : demands_) {
        for (const ServingOption& option : demand.options) {
            used[option.r1] = 1;
            if (option.r2 >= 0) used[option.r2] = 1;
        }
    }
    return static_cast<size_t>(std::count(used.begin(), used.end(), 1));
}

size_t ConsolidationProblem::NearValuesApart() const
{
    std::vector<IntervalDemand> near;
    for (const PositionDemand& demand : demands_) {
        const double share = demand.allowancePercent / 100.0;
        // At 100 ohms and 5 percent the near values run from 47.5 to 210. The factors of 1e-6
        // widen the interval so that rounding cannot drop a value at its edge, which could raise
        // the bound too far.
        const auto first = std::lower_bound(values_.begin(), values_.end(), demand.ohms * (1 - share) / 2 * (1 - 1e-6));
        const auto end = std::upper_bound(values_.begin(), values_.end(), demand.ohms * (1 + share) * 2 * (1 + 1e-6));
        if (first == end) continue;
        near.push_back({demand.ohms, static_cast<size_t>(first - values_.begin()),
                        static_cast<size_t>(end - values_.begin()) - 1});
    }
    return FewestStabbingValues(near).size();
}

std::vector<CoverDemand> ConsolidationProblem::CoverDemands() const
{
    std::vector<CoverDemand> demands;
    for (const PositionDemand& demand : demands_) demands.push_back({demand.ohms, demand.options, demand.positions});
    return demands;
}

std::optional<std::vector<IntervalDemand>> ConsolidationProblem::IntervalDemands() const
{
    std::vector<IntervalDemand> intervals;
    for (const PositionDemand& demand : demands_) {
        // Singles cover consecutive indices of the list, so the first and last of them describe
        // the whole interval.
        const auto singlesEnd = std::find_if(demand.options.begin(), demand.options.end(),
                                             [](const ServingOption& o) { return o.net != Combination::kSingle; });
        if (singlesEnd == demand.options.begin()) return std::nullopt;
        intervals.push_back({demand.ohms, static_cast<size_t>(demand.options.front().r1),
                             static_cast<size_t>(std::prev(singlesEnd)->r1)});
    }
    return intervals;
}

double ConsolidationProblem::SingleCost(size_t demand, size_t value) const
{
    return TieCost(demands_[demand], Combination::kSingle, values_[value], networkWeight_);
}

ValueSet ConsolidationProblem::SetOf(const std::vector<size_t>& indices) const
{
    ValueSet set(values_.size(), 0);
    for (size_t index : indices) set[index] = 1;
    return set;
}

double ConsolidationProblem::TieCostOf(const ValueSet& taken) const
{
    double cost = 0.0;
    for (const PositionDemand& demand : demands_) cost += TieCost(demand, BestOption(demand, taken), networkWeight_);
    return cost;
}

Consolidation ConsolidationProblem::Outcome(const ValueSet& taken, const Board& board) const
{
    Consolidation consolidation;
    // Ordered by index, so the values come out ascending and once each.
    std::set<int> used;
    for (size_t row = 0; row < board.rows.size(); ++row) {
        const PositionDemand& demand = demands_[rowDemand_[row]];
        const ServingOption& option = BestOption(demand, taken);
        consolidation.rows.push_back({option.net, values_[option.r1], option.r2 >= 0 ? values_[option.r2] : 0.0,
                                      option.result, option.errorPercent, std::nullopt});
        used.insert(option.r1);
        if (option.r2 >= 0) used.insert(option.r2);
    }
    for (int value : used) consolidation.values.push_back(values_[value]);
    return consolidation;
}

int ConsolidationProblem::MissingValue(const ServingOption& option, const ValueSet& taken)
{
    // Expects an option the set does not offer yet. A single, or a pair of a value with itself,
    // lacks r1; so does a pair whose r2 is taken.
    if (option.r2 < 0 || option.r2 == option.r1 || taken[option.r2]) return option.r1;
    return taken[option.r1] ? option.r2 : -1;
}

ValueSet ConsolidationProblem::ServeTheRestByFirstOptions(ValueSet taken) const
{
    for (const PositionDemand& demand : demands_) {
        if (IsServed(demand, taken)) continue;
        taken[demand.options.front().r1] = 1;
        if (demand.options.front().r2 >= 0) taken[demand.options.front().r2] = 1;
    }
    return taken;
}

void ConsolidationProblem::LeaveOutUnneeded(ValueSet& taken, const std::vector<int>& takenOrder, WorkWatch& watch) const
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
            // A pair of a value with itself is listed once; a second entry would take its one
            // option off the count twice.
            if (options[o].r2 >= 0 && options[o].r2 != options[o].r1) usedBy[options[o].r2].push_back({d, o});
        }
    }
    std::vector<std::pair<size_t, size_t>> lost;
    // One pass is enough: leaving out a value only removes options, so a value found needed stays
    // needed.
    for (auto value = takenOrder.rbegin(); value != takenOrder.rend(); ++value) {
        if (watch.Over(usedBy[*value].size())) return;
        lost.clear();
        bool needed = false;
        for (const auto& [d, o] : usedBy[*value]) {
            if (!Offers(taken, demands_[d].options[o])) continue;  // gone with a value left out before
            lost.push_back({d, o});
            // A demand with two options that both use this value counts 2, then 1, and so is seen
            // to lose its last option.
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

bool ConsolidationProblem::Offers(const ValueSet& taken, const ServingOption& option)
{
    return taken[option.r1] && (option.r2 < 0 || taken[option.r2]);
}

bool ConsolidationProblem::IsServed(const PositionDemand& demand, const ValueSet& taken)
{
    return std::any_of(demand.options.begin(), demand.options.end(),
                       [&](const ServingOption& option) { return Offers(taken, option); });
}

// The set must offer the demand at least one option, or there is nothing to return. Of equal costs
// the option listed first wins.
const ServingOption& ConsolidationProblem::BestOption(const PositionDemand& demand, const ValueSet& taken) const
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

// Considers single values only, even when the request allows networks. For 100 ohms with 82 and
// 120 in the list, the errors are -18 and 20 percent, so 82 is reported; at equal distance the
// lower value stays.
UnservedRow ConsolidationProblem::Nearest(size_t row, double ohms) const
{
    UnservedRow unserved{row, 0.0, kInfinity};
    for (double value : values_) {
        const double error = (value - ohms) / ohms * 100.0;
        if (std::abs(error) < std::abs(unserved.nearestErrorPercent)) unserved = {row, value, error};
    }
    return unserved;
}

}  // namespace zorvik
