#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/boards/ServingOptions.h"
#include "engine/boards/internal/SatSolver.h"

namespace zorvik {

// A position of the board, or several alike, and the ways its candidates serve it.
struct CoverDemand {
    double ohms;
    std::span<const ServingOption> options;  // at least one; indices into the value list
    size_t positions;  // how many positions of the board it stands for
};

// A set of values as a flag per value of the list.
using ValueSet = std::vector<char>;

// How many values the set holds.
[[nodiscard]] size_t SizeOf(const ValueSet& set);

// The sets of values that serve every demand, searched exactly with a SAT solver: a variable per
// value; a demand is served by one of its lone values (alone, or doubled in series or parallel)
// or by a pair of others, which is one of the nearer value's partners. The relaxations of an
// integer program of this problem stay far below its answer when networks are allowed (9 against
// 14 values for 60 positions with E96 candidates), while the SAT search proves the count in 0.65 s.
// One solver answers every question in turn and keeps what it learnt.
class CoverSearch {
public:
    // `values` ascending, the list the demands' options index into. Sets of up to `mostValues`
    // values can be asked for. Building the clauses of a large board takes a while (0.2 s for 2,000
    // positions with networks): past the deadline or on a stop request it ends unfinished.
    CoverSearch(std::span<const double> values, std::vector<CoverDemand> demands, size_t mostValues,
                std::chrono::steady_clock::time_point deadline, std::stop_token stop);

    // Whether every demand's clauses were added: else the search cannot answer.
    [[nodiscard]] bool Built() const { return valueCount_.has_value(); }

    struct Fewest {
        ValueSet set;  // the smallest serving set found
        bool proven = false;  // no smaller set serves every demand
        size_t bound = 0;  // no set of fewer values serves every demand
    };
    // The fewest values, from `start` (a serving set of at most mostValues values) down: each
    // time a set smaller than the last, until none is. Past the deadline, the last set found with
    // a bound of its own: demands whose anchors (lone values and nearer values of pairs) are apart
    // need a value each.
    [[nodiscard]] Fewest FewestValues(ValueSet start, std::chrono::steady_clock::time_point deadline,
                                      std::stop_token stop);

    struct Ties {
        ValueSet set;  // the set of lowest cost found
        bool settled = false;  // no set of `size` values costs less
    };
    // Among the serving sets of at most `size` values, the one of lowest `cost`, which ranks a set
    // by its positions on networks first (a network outweighs any other part of the cost): from
    // `start`, the fewest positions on networks, then every set with that few, one after the other.
    // Once per search: the sets it has costed stay excluded.
    [[nodiscard]] Ties SettleTies(ValueSet start, size_t size, const std::function<double(const ValueSet&)>& cost,
                                  std::chrono::steady_clock::time_point deadline, std::stop_token stop);

private:
    void AddDemand(const CoverDemand& demand);
    ValueSet SetFound() const;
    size_t NetworkPositions(const ValueSet& set) const;
    size_t DemandsApart() const;
    void Exclude(const ValueSet& set);

    std::span<const double> values_;
    std::vector<CoverDemand> demands_;
    SatSolver solver_;
    std::vector<int> valueVariable_;  // 0 for a value no option uses
    // Of each demand, ascending, the values every serving set holds one of: its lone values and
    // the nearer values of its pairs.
    std::vector<std::vector<int>> anchors_;
    // Made after the demands' clauses: in that order the 60 positions above were proven in 0.88 s,
    // the other way round in 1.35 s.
    std::optional<AtMostCounter> valueCount_;
};

}  // namespace zorvik
