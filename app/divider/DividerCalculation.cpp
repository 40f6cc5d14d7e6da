#include "app/divider/DividerCalculation.h"

namespace zorvik {

YieldRequest YieldRequestOf(const DividerRequest& request)
{
    YieldRequest yield;
    yield.settings.referenceTolerance = request.referenceTolerance;
    yield.withinPercent = request.withinPercent;
    return yield;
}

namespace {
std::shared_ptr<const LegTable> LegsOf(const LegChoice& choice, DividerOutcome& outcome)
{
    if (choice.stock.empty()) return std::make_shared<const LegTable>(LegTable::OfSeries(choice.series, choice.pairs));
    outcome.stockTables.push_back(ValueTable::Make(choice.stock));
    return std::make_shared<const LegTable>(LegTable::OfTable(*outcome.stockTables.back(), choice.pairs));
}
}  // namespace

DividerOutcome CalculateDividers(const DividerRequest& request, size_t count)
{
    DividerOutcome outcome{request, {}, {}, {}, {}, {}};
    outcome.top = LegsOf(request.top, outcome);
    // Two-resistor legs of a fine series take a while to build; a leg chosen like the other
    // shares its table.
    outcome.bottom = request.bottom == request.top ? outcome.top : LegsOf(request.bottom, outcome);
    outcome.results = FindDividers(request.target, *outcome.top, *outcome.bottom, request.limits, count);
    const YieldRequest yield = YieldRequestOf(request);
    outcome.rows.reserve(outcome.results.size());
    for (const DividerResult& result : outcome.results)
        outcome.rows.push_back(
            DividerRowOf(request.target, result, *outcome.top, *outcome.bottom, request.referenceTolerance, &yield));
    return outcome;
}

}  // namespace zorvik
