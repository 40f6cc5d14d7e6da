/*
 * Runs a divider request from search to display rows: FindDividers picks the results, and RowOf
 * turns each into labels, figures and, if requested, a simulated yield. Rows and results share
 * their order, so one index serves both.
 */
#include "engine/DividerPipeline.h"

#include "engine/DividerMonteCarlo.h"

namespace zorvik {

namespace {

DividerRow RowOf(const DividerRequest& request, const DividerResult& result, const LegTable& top,
                 const LegTable& bottom)
{
    // result.top and result.bottom are positions, meaningful only in the very tables that were
    // searched.
    const LegParts topParts = top.Parts(result.top);
    const LegParts bottomParts = bottom.Parts(result.bottom);
    DividerRow row{top.Label(result.top), bottom.Label(result.bottom),
                   FiguresOf(request.target, result, topParts, bottomParts, request.referenceTolerance), std::nullopt};
    if (request.yield) {
        const std::vector<double> outputs
            = SimulateOutputs(request.target, topParts, bottomParts, request.yield->settings);
        // YieldWithin returns a fraction, so 0.95 becomes 95 percent here.
        row.yieldPercent = 100.0 * YieldWithin(outputs, request.target.Output(), request.yield->withinPercent);
    }
    return row;
}

}  // namespace

DividerFindings RunDividerRequest(const DividerRequest& request, const LegTable& top, const LegTable& bottom,
                                  size_t count)
{
    DividerFindings findings;
    findings.results = FindDividers(request.target, top, bottom, request.limits, count);
    findings.rows.reserve(findings.results.size());
    for (const DividerResult& result : findings.results) findings.rows.push_back(RowOf(request, result, top, bottom));
    return findings;
}

std::vector<double> SimulatedOutputsOf(const DividerRequest& request, const DividerResult& result, const LegTable& top,
                                       const LegTable& bottom)
{
    MonteCarloSettings settings;
    settings.referenceTolerance = request.referenceTolerance;
    // A yield request's settings are used whole, including their own referenceTolerance, which
    // matches the simulation behind yieldPercent; the request's referenceTolerance enters only the
    // default settings.
    return SimulateOutputs(request.target, top.Parts(result.top), bottom.Parts(result.bottom),
                           request.yield ? request.yield->settings : settings);
}

}  // namespace zorvik
