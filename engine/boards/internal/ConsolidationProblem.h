#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/boards/Board.h"
#include "engine/boards/Consolidation.h"
#include "engine/boards/ServingOptions.h"
#include "engine/boards/internal/CoverSearch.h"
#include "engine/boards/internal/Deadline.h"
#include "engine/boards/internal/IntervalCover.h"

namespace zorvik {

// Rows alike in value, allowance and Keep are served alike: the model sees them once.
struct PositionDemand {
    double ohms;
    double allowancePercent;
    bool keep;
    size_t positions = 0;
    std::vector<ServingOption> options{};
};

// A board of one package as the searches see it: the candidate values ascending, the rows
// grouped into demands, each with every way to serve it, and what a set of values makes of them.
class ConsolidationProblem {
public:
    ConsolidationProblem(const Board& board, const ConsolidationRequest& request, const Deadline& deadline,
                         std::stop_token stop);

    // A first set, from which the search descends: time and again the value that serves the most
    // positions not yet served, with the values already taken; when none serves another alone,
    // both values of a pair of the first position not yet served. Then every value the others can
    // do without is left out again, the last taken first. Greedy choices by the positions a value
    // serves find far smaller sets with networks than by the options a position has (17 values
    // instead of 24 on a board of 60 positions with E96 candidates, where 14 is the fewest).
    ValueSet GreedyStart(const Deadline& deadline, std::stop_token stop) const;

    // How many values some option uses: the SAT search's value count counts them.
    size_t UsedValueCount() const;

    // Whether the SAT search knows every way to serve each position.
    bool Searchable() const { return searchable_; }

    // No set of fewer values serves every position: positions whose near values lie apart need a
    // value each. Every way to serve a position holds a value near it (alone, or the nearer of a
    // pair), between half its lowest allowed value and twice its highest, so the near values of a
    // position are an interval of the list, and the most intervals apart are as many as the values
    // that stab them all. Weaker than the SAT search's bound, but it needs no options.
    size_t NearValuesApart() const;

    const std::vector<double>& Values() const { return values_; }

    std::vector<CoverDemand> CoverDemands() const;

    // Each demand as the interval of the values that serve it alone (its options' singles, which
    // come first, in ascending order); nullopt when a demand has no single.
    std::optional<std::vector<IntervalDemand>> IntervalDemands() const;

    // What serving demand `demand` by value `value` alone costs in the ties.
    double SingleCost(size_t demand, size_t value) const;

    ValueSet SetOf(const std::vector<size_t>& indices) const;

    // What a set costs in the ties, each demand on its best option the set offers: the tie model's
    // objective.
    double TieCostOf(const ValueSet& taken) const;

    // The consolidation of a set: each row served by its best option the set offers, and the set
    // without values no row uses.
    Consolidation Outcome(const ValueSet& taken, const Board& board) const;

private:
    // The value an option of a position not yet served still needs when it needs one; -1 when it
    // needs two.
    static int MissingValue(const ServingOption& option, const ValueSet& taken);

    // The set with, for each position it does not serve yet, the values of its first option.
    ValueSet ServeTheRestByFirstOptions(ValueSet taken) const;

    // Leaves out every value of the set the others can do without, the last taken first. Each
    // option the set offers counts once for its position: a value can go when no position loses
    // its last option with it. Time linear in the options; when the watch ends it, the set serves
    // every position all the same.
    void LeaveOutUnneeded(ValueSet& taken, const std::vector<int>& takenOrder, WorkWatch& watch) const;

    static bool Offers(const ValueSet& taken, const ServingOption& option);

    static bool IsServed(const PositionDemand& demand, const ValueSet& taken);

    const ServingOption& BestOption(const PositionDemand& demand, const ValueSet& taken) const;

    UnservedRow Nearest(size_t row, double ohms) const;

    std::vector<double> values_;
    std::vector<PositionDemand> demands_;
    std::vector<size_t> rowDemand_;  // the demand of each board row
    double networkWeight_ = 1.0;
    // Every way to serve each position is known: the SAT search can prove the fewest values.
    bool searchable_ = true;
};

}  // namespace zorvik
