#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <vector>

#include "engine/boards/Board.h"
#include "engine/boards/ServingOptions.h"

namespace zorvik {

// What a board may be built from afterwards.
struct ConsolidationRequest {
    std::vector<double> candidates;  // ohms, any order, repeats allowed
    bool networks = false;  // two values of the set in series or in parallel may serve a position
    double timeLimitSeconds = 10.0;  // wall time for the whole solve
};

// How one row of the board is built afterwards.
struct RowServing {
    Combination net = Combination::kSingle;
    double r1 = 0.0;
    double r2 = 0.0;  // 0 for a single
    double result = 0.0;  // ohms
    double errorPercent = 0.0;  // signed, of the row's value
    // The tolerance of the row's parts: the tightest its positions' new value has among the
    // positions of the package; empty when none of them gives one.
    std::optional<double> tolerancePercent;
};

// The board's values after consolidation.
struct Consolidation {
    std::vector<double> values;  // the set, ascending; every value serves a row
    // The parts lists's lines afterwards: each value of the set once in each package that uses
    // it, at one tolerance.
    size_t linesAfter = 0;
    std::vector<RowServing> rows;  // one per board row, in its order
    bool proven = false;  // no smaller set serves every position
    size_t fewestPossible = 0;  // the solver's bound: no fewer lines serve the board
    // Among sets of this size the solver proved this one has the fewest positions on networks,
    // then the smallest sum of |error| / allowance; false when the time ran out first.
    bool tiesSettled = false;
    // A stop request ended the solve: the best set found until then, its ties not settled.
    bool stopped = false;
};

// A row no candidate serves within its allowance, with the candidate nearest its value.
struct UnservedRow {
    size_t row = 0;  // index into Board::rows
    double nearest = 0.0;
    double nearestErrorPercent = 0.0;
};

class UnservableBoard : public std::runtime_error {
public:
    explicit UnservableBoard(std::vector<UnservedRow> rows)
        : std::runtime_error("a position cannot be served")
        , rows_(std::move(rows))
    {
    }
    const std::vector<UnservedRow>& Rows() const { return rows_; }

private:
    std::vector<UnservedRow> rows_;
};

// Thrown when a stop was requested during Consolidate.
class ConsolidationCancelled : public std::runtime_error {
public:
    ConsolidationCancelled()
        : std::runtime_error("consolidation cancelled")
    {
    }
};

// The board's own values and the E96 series, the candidates when the user names none.
[[nodiscard]] std::vector<double> DefaultCandidates(const Board& board);

// The fewest parts list lines, each a value in one package at one tolerance, that serve every
// position: positions are consolidated within their package only (those without one form a
// package of their own), and every part of a value in a package takes the tightest tolerance its
// positions there have. In each package, the smallest set of distinct values, drawn from the
// candidates and the values of kept rows, that serves every position within its allowance: by one value of the set, or
// with networks by two in series or in parallel; a kept row by its own value. Among smallest sets the one with the
// fewest positions on networks, then the smallest sum over positions of |error| / allowance (an
// allowance of 0 needs the value itself). Each row is served by the best way the set offers.
// Without networks each position's values are an interval of the sorted candidates, and an
// interval program settles the count and the ties exactly in polynomial time (IntervalCover.h).
// With networks a SAT search (CoverSearch) proves the count from a greedy start, and settles the
// ties: by the interval program when the fewest values serve every position alone, else set by
// set. Every phase keeps the time limit: past it, the best set found, with `proven` false and the
// bound (proven all the same when the bound meets the set); a proven set whose ties the limit cut
// short has `tiesSettled` false. A board with networks and more than 3 million ways to be served
// is not searched: its greedy set comes with the bound of its near values. Throws
// UnservableBoard naming every row no
// candidate serves, before any solve. A stop request ends the solve within milliseconds: the best
// set found so far comes back with `stopped` true, or, when no serving set was found yet,
// ConsolidationCancelled is thrown.
[[nodiscard]] Consolidation Consolidate(const Board& board, const ConsolidationRequest& request,
                                        std::stop_token stop = {});

}  // namespace zorvik
