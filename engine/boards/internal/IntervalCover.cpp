/*
 * Finds the smallest set of list values that serves every interval demand, either by one greedy
 * pass or by a forward search over states that also minimises the summed cost. StabbingProgram
 * sorts the demands by resistance and prepares its lookups on construction, Run relaxes the steps
 * from each reached state, and Chosen walks the stored links back from the end. Chosen is
 * meaningful only after Run returned true. The program keeps views of its inputs and a reference
 * to the cost, so they must outlive it.
 */
#include "engine/boards/internal/IntervalCover.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zorvik {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr size_t kUnreached = std::numeric_limits<size_t>::max();
// Steps between two looks at the clock: a few microseconds of work.
constexpr unsigned kStepsBetweenClockReads = 4096;

// The best way found to a state: the fewest values, then the lowest cost.
struct Way {
    size_t values = kUnreached;
    double cost = kInfinity;
    size_t from = 0;  // the state before

    // Strict, so of two equal ways the one found first stays. Two values at cost 9 beat three at
    // cost 1.
    [[nodiscard]] bool IsBetterThan(const Way& other) const
    {
        return values < other.values || (values == other.values && cost < other.cost);
    }
};

// The program's states: 0 before every value, 1 + j after value j was chosen, and the end.
class StabbingProgram {
public:
    StabbingProgram(std::span<const double> values, std::span<const IntervalDemand> demands, const IntervalCost& cost)
        : values_(values)
        , demands_(demands)
        , cost_(cost)
        , byOhms_(demands.size())
        , useful_(values.size(), 0)
        , ways_(values.size() + 2)
    {
        std::iota(byOhms_.begin(), byOhms_.end(), size_t{0});
        std::stable_sort(byOhms_.begin(), byOhms_.end(),
                         [&](size_t a, size_t b) { return demands_[a].ohms < demands_[b].ohms; });
        // Of the demands from each place in byOhms_ up, the highest first value.
        highestFirstFrom_.assign(demands.size() + 1, 0);
        // The extra last entry stays 0, so a value with no demand at or above it passes the test
        // in StepFrom and goes straight to the end.
        for (size_t place = demands.size(); place-- > 0;) {
            highestFirstFrom_[place] = std::max(highestFirstFrom_[place + 1], demands_[byOhms_[place]].first);
        }
        for (const IntervalDemand& demand : demands) {
            std::fill(useful_.begin() + static_cast<std::ptrdiff_t>(demand.first),
                      useful_.begin() + static_cast<std::ptrdiff_t>(demand.last) + 1, 1);
        }
        ways_[0] = {0, 0.0, 0};
    }

    // False when stopped first.
    bool Run(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
    {
        // Steps lead only to higher states, so a state's way is final by the time its turn comes.
        for (size_t state = 0; state + 1 < ways_.size(); ++state) {
            // Stepping from an unreached state would wrap its count round to 0 and make it look
            // best.
            if (ways_[state].values == kUnreached) continue;
            if (!StepFrom(state, deadline, stop)) return false;
        }
        return true;
    }

    std::vector<size_t> Chosen() const
    {
        std::vector<size_t> chosen;
        // With values 1 and 4 chosen, the end links to state 5, that to state 2 and that to 0: 4
        // and 1 are collected, then reversed.
        for (size_t state = ways_.back().from; state > 0; state = ways_[state].from) chosen.push_back(state - 1);
        std::reverse(chosen.begin(), chosen.end());
        return chosen;
    }

private:
    // The first place in byOhms_ whose demand lies at or above `ohms`.
    size_t FirstAtOrAbove(double ohms) const
    {
        return static_cast<size_t>(std::partition_point(byOhms_.begin(), byOhms_.end(),
                                                        [&](size_t demand) { return demands_[demand].ohms < ohms; })
                                   - byOhms_.begin());
    }

    static bool Serves(const IntervalDemand& demand, size_t value)
    {
        return demand.first <= value && value <= demand.last;
    }

    bool StepFrom(size_t state, std::chrono::steady_clock::time_point deadline, std::stop_token stop)
    {
        const bool atStart = state == 0;
        // Wraps round at the start, so each use below is guarded by atStart.
        const size_t last = state - 1;  // the value chosen last, unless at the start
        const size_t above = atStart ? 0 : FirstAtOrAbove(values_[last]);
        if (!atStart && highestFirstFrom_[above] <= last) {
            double cost = 0.0;
            for (size_t place = above; place < byOhms_.size(); ++place) cost += cost_(byOhms_[place], last);
            Relax(ways_.size() - 1, state, 0, cost);
            return true;
        }
        // Needs no value at all; returning here also keeps the subtraction below from wrapping on
        // an empty list.
        if (atStart && demands_.empty()) {
            Relax(ways_.size() - 1, state, 0, 0.0);
            return true;
        }
        size_t reach = values_.size() - 1;  // the highest value the next one may be
        size_t between = above;  // the demands from `above` to `between` lie below the next value
        for (size_t next = atStart ? 0 : last + 1; next <= reach; ++next) {
            // A demand exactly at a value's resistance is left to the step that leaves that value,
            // so no demand is costed twice.
            for (; between < byOhms_.size() && demands_[byOhms_[between]].ohms < values_[next]; ++between) {
                const IntervalDemand& demand = demands_[byOhms_[between]];
                // What the last value does not serve, the next one must, so it may not pass that
                // demand's interval.
                if (atStart || !Serves(demand, last)) reach = std::min(reach, demand.last);
            }
            // The loop above may just have lowered the reach: a demand ending at value 5 and
            // passed at value 6 ends the steps here.
            if (next > reach) break;
            if (!useful_[next]) continue;
            double cost = 0.0;
            for (size_t place = above; place < between; ++place) {
                const size_t d = byOhms_[place];
                // Stays infinite when neither value serves the demand, and Relax then drops the
                // step.
                double lowest = kInfinity;
                if (!atStart && Serves(demands_[d], last)) lowest = cost_(d, last);
                if (Serves(demands_[d], next)) lowest = std::min(lowest, cost_(d, next));
                cost += lowest;
            }
            Relax(next + 1, state, 1, cost);
            // The count runs on across states, so short steps add up to a clock read too.
            if (++steps_ % kStepsBetweenClockReads == 0
                && (stop.stop_requested() || std::chrono::steady_clock::now() >= deadline)) {
                return false;
            }
        }
        return true;
    }

    void Relax(size_t to, size_t from, size_t values, double cost)
    {
        const Way way{ways_[from].values + values, ways_[from].cost + cost, from};
        if (way.cost < kInfinity && way.IsBetterThan(ways_[to])) ways_[to] = way;
    }

    std::span<const double> values_;
    std::span<const IntervalDemand> demands_;
    const IntervalCost& cost_;
    std::vector<size_t> byOhms_;
    std::vector<size_t> highestFirstFrom_;
    std::vector<char> useful_;  // the values that serve some demand
    std::vector<Way> ways_;
    unsigned steps_ = 0;
};

}  // namespace

std::vector<size_t> FewestStabbingValues(std::span<const IntervalDemand> demands)
{
    std::vector<const IntervalDemand*> byLast;
    for (const IntervalDemand& demand : demands) byLast.push_back(&demand);
    std::sort(byLast.begin(), byLast.end(), [](const auto* a, const auto* b) { return a->last < b->last; });
    std::vector<size_t> chosen;
    for (const IntervalDemand* demand : byLast) {
        // Values are picked in ascending order and none lies past this demand's last, so comparing
        // its first suffices. Intervals 0-2, 1-4 and 3-5 give 2, which also serves the second,
        // then 5.
        if (chosen.empty() || chosen.back() < demand->first) chosen.push_back(demand->last);
    }
    return chosen;
}

std::optional<std::vector<size_t>>
CheapestFewestValues(std::span<const double> values, std::span<const IntervalDemand> demands, const IntervalCost& cost,
                     std::chrono::steady_clock::time_point deadline, std::stop_token stop)
{
    StabbingProgram program(values, demands, cost);
    // A stopped run may have left the end unreached or with a way that is not the best, so nothing
    // is read from it.
    if (!program.Run(deadline, std::move(stop))) return std::nullopt;
    return program.Chosen();
}

}  // namespace zorvik
