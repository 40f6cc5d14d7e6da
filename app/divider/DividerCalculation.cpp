#include "app/divider/DividerCalculation.h"

namespace zorvik {

namespace {
std::shared_ptr<const LegTable> LegsOf(const LegChoice& choice, DividerOutcome& outcome, const DividerWatch& watch)
{
    if (choice.stock.empty())
        return std::make_shared<const LegTable>(LegTable::OfSeries(choice.series, choice.pairs, &watch));
    outcome.stockTables.push_back(ValueTable::Make(choice.stock));
    return std::make_shared<const LegTable>(LegTable::OfTable(*outcome.stockTables.back(), choice.pairs, &watch));
}
}  // namespace

DividerOutcome CalculateDividers(const DividerWindowRequest& request, size_t count, DividerWatch& watch)
{
    DividerOutcome outcome{request, {}, {}, {}, {}, {}};
    outcome.top = LegsOf(request.top, outcome, watch);
    // Two-resistor legs of a fine series take a while to build; a leg chosen like the other
    // shares its table.
    outcome.bottom = request.bottom == request.top ? outcome.top : LegsOf(request.bottom, outcome, watch);
    watch.CheckCancelled();
    DividerFindings findings = RunDividerRequest(request.divider, *outcome.top, *outcome.bottom, count, &watch);
    outcome.results = std::move(findings.results);
    outcome.rows = std::move(findings.rows);
    return outcome;
}

}  // namespace zorvik
