#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/boards/Board.h"
#include "engine/boards/Consolidation.h"

namespace zorvik {

// The allowances of a sweep, in percent: 0 merges only equal values (and tightens tolerances).
inline constexpr double kSweepAllowances[] = {0, 1, 2, 5, 10, 20};

// One allowance of a sweep: the board consolidated with it, or nothing when no candidate serves
// every position within it.
struct BoardSweepPoint {
    double allowancePercent = 0.0;
    std::optional<Consolidation> consolidation;
};

// What the saving is worth: the BOM lines before, and after consolidation at each allowance of
// kSweepAllowances in turn.
struct BoardSweep {
    size_t linesBefore = 0;
    std::vector<BoardSweepPoint> points;  // in the order of kSweepAllowances; fewer when stopped
    bool stopped = false;  // a stop request ended it: the allowances after the last point are missing
};

// The board consolidated at each of kSweepAllowances, every row whose parts list gives no
// allowance taking that one, each with an even share of the request's time limit. A point no
// candidate serves is left empty and the others still consolidated, so that a stock list or a
// short series still shows where it starts to serve; a stop request keeps the points found until
// then (the one it cut short marked stopped, when it found a set). Throws ConsolidationCancelled
// only when stopped before any point.
[[nodiscard]] BoardSweep SweepBoard(const Board& board, const ConsolidationRequest& request, std::stop_token stop);

}  // namespace zorvik
