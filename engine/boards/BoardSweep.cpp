/*
 * Consolidates a copy of the board once per allowance, in ascending order, and collects the
 * outcomes until the list or a stop request ends it.
 */
#include "engine/boards/BoardSweep.h"

#include <iterator>

namespace zorvik {

BoardSweep SweepBoard(const Board& board, const ConsolidationRequest& request, std::stop_token stop)
{
    ConsolidationRequest share = request;
    // With six allowances, a limit of 12 s gives each solve 2 s; time one leaves unused is not
    // passed on.
    share.timeLimitSeconds = request.timeLimitSeconds / static_cast<double>(std::size(kSweepAllowances));
    BoardSweep sweep{board.LineCount(), {}, false};
    for (double allowance : kSweepAllowances) {
        Board swept = board;
        for (BoardRow& row : swept.rows) {
            if (!row.allowanceGiven) row.allowancePercent = allowance;
        }
        BoardSweepPoint point{allowance, std::nullopt};
        try {
            point.consolidation = Consolidate(swept, share, stop);
        } catch (const UnservableBoard&) {
            // no point at this allowance; a larger one may serve
        } catch (const ConsolidationCancelled&) {
            // An unserved allowance also counts as a point, so a cancellation after one returns
            // the sweep instead of throwing.
            if (sweep.points.empty()) throw;
            sweep.stopped = true;
            break;
        }
        sweep.points.push_back(std::move(point));
        if (stop.stop_requested()) {
            const std::optional<Consolidation>& last = sweep.points.back().consolidation;
            // A stop that arrives after the last allowance's solve has finished leaves the sweep
            // complete.
            sweep.stopped = sweep.points.size() < std::size(kSweepAllowances) || (last && last->stopped);
            break;
        }
    }
    return sweep;
}

}  // namespace zorvik
