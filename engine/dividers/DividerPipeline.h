#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/dividers/DividerFigures.h"
#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerProgress.h"
#include "engine/dividers/DividerRequest.h"
#include "engine/dividers/DividerSearch.h"

namespace zorvik {

// One listed divider: its legs' labels, its figures and, with a Monte Carlo run, its yield.
struct DividerRow {
    std::string top;
    std::string bottom;
    DividerFigures figures;
    std::optional<YieldShare> yield;  // shares 0 to 1
};

// What a divider request found: the results best first, pointing into the leg tables searched,
// and each one's row.
struct DividerFindings {
    std::vector<DividerResult> results;
    std::vector<DividerRow> rows;
};

// The whole of a divider request, as both the command line and the Dividers window run it: the
// best `count` dividers of a top leg from `top` and a bottom leg from `bottom` (FindDividers),
// unless the request asks for all decades one of each decade family (a divider whose resistors
// are all those of a better-ranked one times the same power of ten, in legs of the same shapes,
// is left out), each with its figures and worst case and, when the request asks for one, the yield of its
// Monte Carlo run. Throws DividerRequestError (DividerField::Builds) when that run's builds for
// all the dividers found exceed kMostBuildsInAll, std::bad_alloc when the results do not fit in
// memory. `progress` follows the whole run; a stop requested on `stop` ends it within
// milliseconds with no findings.
[[nodiscard]] DividerFindings RunDividerRequest(const DividerRequest& request, const LegTable& top,
                                                const LegTable& bottom, size_t count, std::stop_token stop = {},
                                                const DividerProgress& progress = {});

// The outputs of the Monte Carlo run `request` asks for (the engine's default run when it asks
// for none) of `result`, found in `top` and `bottom`: what a window draws their spread from.
[[nodiscard]] std::vector<double> SimulatedOutputsOf(const DividerRequest& request, const DividerResult& result,
                                                     const LegTable& top, const LegTable& bottom);

}  // namespace zorvik
