#include "cli/DividerProgram.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/CandidateSelection.h"
#include "cli/DividerCommandLine.h"
#include "cli/DividerListing.h"
#include "cli/DividerSettings.h"
#include "cli/PositionCandidates.h"
#include "cli/UsageError.h"
#include "engine/DividerFigures.h"
#include "engine/DividerLegTable.h"
#include "engine/DividerMonteCarlo.h"
#include "engine/DividerSearch.h"

namespace {

// --limit 0 lists every divider the legs form; beyond this many that is no longer a listing
// anyone reads, and two-resistor legs of a whole series would form billions.
constexpr size_t kMostListedDividers = 1000000;

constexpr int kTop = 0;
constexpr int kBottom = 1;

zorvik::LegTable LegsOf(const PositionCandidates& candidates, int position, bool pairs) {
    const CandidateList& values = candidates.List(position);
    std::vector<double> tolerances;
    for (const BaseValue& value : values) tolerances.push_back(candidates.Tolerances().Of(position, value.index));
    return zorvik::LegTable::Build(*candidates.Table(), values, tolerances, pairs);
}

size_t ListedCount(size_t limit, const zorvik::LegTable& top, const zorvik::LegTable& bottom) {
    if (limit > 0) return limit;
    const size_t all = top.size() * bottom.size();
    if (all > kMostListedDividers) {
        throw UsageError("--limit", "0 would list all " + std::to_string(all) +
                                        " dividers these legs form; give a count, such as 1000");
    }
    return all;
}

DividerRow RowOf(const DividerSettings& settings, const zorvik::DividerResult& result, const zorvik::LegTable& top,
                 const zorvik::LegTable& bottom) {
    const zorvik::LegParts topParts = top.Parts(result.top);
    const zorvik::LegParts bottomParts = bottom.Parts(result.bottom);
    DividerRow row{top.Label(result.top), bottom.Label(result.bottom),
                   zorvik::FiguresOf(settings.target, result, topParts, bottomParts, settings.referenceTolerance),
                   std::nullopt};
    if (settings.yield) {
        const std::vector<double> outputs =
            zorvik::SimulateOutputs(settings.target, topParts, bottomParts, settings.yield->settings);
        row.yieldPercent =
            100.0 * zorvik::YieldWithin(outputs, settings.target.Output(), settings.yield->withinPercent);
    }
    return row;
}

void Write(const DividerSettings& settings, const DividerListing& listing, std::ostream& out) {
    switch (settings.format) {
    case OutputFormat::Table: WriteDividerTable(listing, out); break;
    case OutputFormat::Csv: WriteDividerCsv(listing, out); break;
    case OutputFormat::Json: WriteDividerJson(listing, out); break;
    }
}

}  // namespace

int RunDividerCommand(int argc, const char* const* argv, std::ostream& out) {
    const DividerCommandLineReading reading = ReadDividerCommandLine(argc, argv, out);
    if (!reading.arguments) return reading.exitStatus;
    const DividerSettings settings = ReadDividerSettings(*reading.arguments);

    const PositionValues topValues = ParseCandidateSelection(settings.top, "--top");
    const bool sameLists = !reading.arguments->bottom;
    const PositionValues bottomValues = sameLists ? topValues : ParseCandidateSelection(settings.bottom, "--bottom");
    const PositionCandidates candidates({topValues, bottomValues, {}}, "--top and --bottom");
    const zorvik::LegTable top = LegsOf(candidates, kTop, settings.pairs);
    // One leg table serves both legs when they share their list, as they do by default.
    const std::optional<zorvik::LegTable> ownBottom =
        sameLists ? std::nullopt : std::optional(LegsOf(candidates, kBottom, settings.pairs));
    const zorvik::LegTable& bottom = ownBottom ? *ownBottom : top;

    const std::vector<zorvik::DividerResult> results = zorvik::FindDividers(
        settings.target, top, bottom, settings.limits, ListedCount(settings.limit, top, bottom));
    DividerListing listing{settings.target, {}, settings.yield.has_value()};
    for (const zorvik::DividerResult& result : results) listing.rows.push_back(RowOf(settings, result, top, bottom));
    Write(settings, listing, out);
    return 0;
}
