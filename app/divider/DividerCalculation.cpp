#include "app/divider/DividerCalculation.h"

namespace zorvik {

YieldRequest YieldRequestOf(const DividerRequest& request)
{
    YieldRequest yield;
    yield.settings.referenceTolerance = request.referenceTolerance;
    yield.withinPercent = request.withinPercent;
    return yield;
}

DividerOutcome CalculateDividers(const DividerRequest& request, size_t count)
{
    DividerOutcome outcome{request, {}, {}, {}, {}};
    outcome.top = std::make_shared<const LegTable>(LegTable::OfSeries(request.top.series, request.top.pairs));
    // Two-resistor legs of a fine series take a while to build; a leg chosen like the other
    // shares its table.
    const bool alike = request.top.series == request.bottom.series && request.top.pairs == request.bottom.pairs;
    outcome.bottom = alike
        ? outcome.top
        : std::make_shared<const LegTable>(LegTable::OfSeries(request.bottom.series, request.bottom.pairs));
    outcome.results = FindDividers(request.target, *outcome.top, *outcome.bottom, request.limits, count);
    const YieldRequest yield = YieldRequestOf(request);
    outcome.rows.reserve(outcome.results.size());
    for (const DividerResult& result : outcome.results)
        outcome.rows.push_back(
            DividerRowOf(request.target, result, *outcome.top, *outcome.bottom, request.referenceTolerance, &yield));
    return outcome;
}

}  // namespace zorvik
