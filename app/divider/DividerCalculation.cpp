#include "app/divider/DividerCalculation.h"

namespace zorvik {

namespace {
std::shared_ptr<const LegTable> LegsOf(const LegChoice& choice, DividerOutcome& outcome, const std::stop_token& stop)
{
    if (choice.stock.empty())
        return std::make_shared<const LegTable>(LegTable::OfSeries(choice.series, choice.pairs, stop));
    outcome.stockTables.push_back(ValueTable::Make(choice.stock));
    return std::make_shared<const LegTable>(LegTable::OfTable(*outcome.stockTables.back(), choice.pairs, stop));
}
}  // namespace

std::optional<DividerOutcome> CalculateDividers(const DividerWindowRequest& request, size_t count, std::stop_token stop,
                                                const DividerProgress& progress)
{
    DividerOutcome outcome{request, {}, {}, {}, {}, {}};
    outcome.top = LegsOf(request.top, outcome, stop);
    // Two-resistor legs of a fine series take a while to build; a leg chosen like the other
    // shares its table.
    outcome.bottom = request.bottom == request.top ? outcome.top : LegsOf(request.bottom, outcome, stop);
    // A stopped leg build or run leaves nothing to show.
    if (stop.stop_requested()) return std::nullopt;
    DividerFindings findings = RunDividerRequest(request.divider, *outcome.top, *outcome.bottom, count, stop, progress);
    if (stop.stop_requested()) return std::nullopt;
    outcome.results = std::move(findings.results);
    outcome.rows = std::move(findings.rows);
    return outcome;
}

}  // namespace zorvik
