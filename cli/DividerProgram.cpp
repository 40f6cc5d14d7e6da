/*
 * Runs one divider calculation, from arguments to printed listing. Arguments become settings and a
 * list of candidate values per leg, the lists become leg tables, and the search combines the
 * tables into rows for the chosen writer. Parsing and searching finish before Write starts, so
 * input they refuse leaves no partial listing in `out`.
 */
#include "cli/DividerProgram.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/CandidateSelection.h"
#include "cli/DividerCommandLine.h"
#include "cli/DividerSettings.h"
#include "cli/UsageError.h"
#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerPipeline.h"
#include "listing/DividerListing.h"

namespace zorvik {

namespace {

// --limit 0 lists every divider the legs form; beyond this many that is no longer a listing
// anyone reads, and two-resistor legs of a whole series would form billions.
constexpr size_t kMostDividersForLimitZero = 1000000;

// List positions of the legs. They must match the order in which RunDividerCommand hands the lists
// to CandidatesOf, or the legs would change places.
constexpr int kTop = 0;
constexpr int kBottom = 1;

LegTable LegsOf(const NetworkRequest& candidates, int position, bool pairs)
{
    const CandidateList& values = candidates.List(position);
    std::vector<double> tolerances;
    // Kept parallel to `values`: entry n is the tolerance of value n at this position.
    for (const BaseValue& value : values) tolerances.push_back(candidates.Tolerances().Of(position, value.index));
    return LegTable::Build(*candidates.Table(), values, tolerances, pairs);
}

size_t ListedCount(size_t limit, const LegTable& top, const LegTable& bottom)
{
    if (limit > 0) return limit;
    // Each top leg can meet each bottom leg. Tables of 1000 and 1000 legs give 1000000, which
    // still passes; 1001 and 1000 give 1001000, which is refused.
    const size_t all = top.size() * bottom.size();
    if (all > kMostDividersForLimitZero) {
        throw UsageError("--limit",
                         "0 would list all " + std::to_string(all)
                             + " dividers these legs form; give a count, such as 1000");
    }
    return all;
}

void Write(const DividerSettings& settings, const DividerListing& listing, std::ostream& out)
{
    switch (settings.format) {
    case OutputFormat::Table: WriteDividerTable(listing, out); break;
    case OutputFormat::Csv: WriteDividerCsv(listing, out); break;
    case OutputFormat::Json: WriteDividerJson(listing, out); break;
    }
}

}  // namespace

int RunDividerCommand(int argc, const char* const* argv, std::ostream& out)
{
    const DividerCommandLineReading reading = ReadDividerCommandLine(argc, argv, out);
    if (!reading.arguments) return reading.exitStatus;
    const DividerSettings settings = ReadDividerSettings(*reading.arguments);

    const PositionValues topValues = ParseCandidateSelection(settings.top, "--top", LowercaseM::kRefused);
    const bool sameLists = !reading.arguments->bottom;
    const PositionValues bottomValues
        = sameLists ? topValues : ParseCandidateSelection(settings.bottom, "--bottom", LowercaseM::kRefused);
    const NetworkRequest candidates = CandidatesOf({topValues, bottomValues, {}}, "--top and --bottom");
    const LegTable top = LegsOf(candidates, kTop, settings.pairs);
    // One leg table serves both legs when they share their list, as they do by default.
    const std::optional<LegTable> ownBottom
        = sameLists ? std::nullopt : std::optional(LegsOf(candidates, kBottom, settings.pairs));
    // Refers to a table that lives until the function returns, so sharing the top table needs no
    // copy.
    const LegTable& bottom = ownBottom ? *ownBottom : top;

    const DividerRequest& request = settings.request;
    DividerFindings findings;
    try {
        // A UsageError from ListedCount passes the handler below untouched, since it is no
        // DividerRequestError.
        findings = RunDividerRequest(request, top, bottom, ListedCount(settings.limit, top, bottom));
    } catch (const DividerRequestError& error) {
        ThrowAsUsageError(error);
    }
    // True only when neither a total nor a current was given.
    const bool defaultTotal = !reading.arguments->total && !reading.arguments->current;
    Write(settings, {request.target, std::move(findings.rows), request.yield.has_value(), defaultTotal}, out);
    return 0;
}

}  // namespace zorvik
