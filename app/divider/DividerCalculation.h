#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "app/divider/DividerWindowRequest.h"
#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerPipeline.h"
#include "engine/dividers/DividerProgress.h"

namespace zorvik {

// What one Calculate of the Dividers window found: the request, the leg tables the results
// point into, the results best first and each one's listed row with its yield.
struct DividerOutcome {
    DividerWindowRequest request;
    // The tables of the legs that use a stock list; the leg tables point into them.
    std::vector<std::shared_ptr<const ValueTable>> stockTables;
    std::shared_ptr<const LegTable> top;
    std::shared_ptr<const LegTable> bottom;  // the same table as `top` when both legs choose alike
    std::vector<DividerResult> results;
    std::vector<DividerRow> rows;
};

// The best `count` dividers for `request` with their rows (RunDividerRequest), followed by
// `progress`; std::nullopt once a stop is requested on `stop`. Plain C++, run on the window's
// worker thread. Throws DividerRequestError for more builds than a run makes, std::bad_alloc when
// the leg tables or the results do not fit in memory.
[[nodiscard]] std::optional<DividerOutcome> CalculateDividers(const DividerWindowRequest& request, size_t count,
                                                              std::stop_token stop, const DividerProgress& progress);

}  // namespace zorvik
