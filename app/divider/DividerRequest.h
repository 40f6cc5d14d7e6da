#pragma once

#include "engine/BaseValueTable.h"
#include "engine/DividerSearch.h"
#include "engine/DividerTarget.h"

namespace zorvik {

// The values one divider leg may use: a whole series, each resistor alone or, with `pairs`, two
// of them in series or in parallel.
struct LegChoice {
    SeriesKind series = SeriesKind::E24;
    bool pairs = false;
};

// Everything the Dividers window asks the engine for, read and checked from its fields.
struct DividerRequest {
    DividerTarget target;
    LegChoice top{};
    LegChoice bottom{};
    DividerLimits limits{};
    double referenceTolerance = 0.0;  // percent; feedback mode only
    double withinPercent = 2.0;  // the output limits, ± percent of the target
};

}  // namespace zorvik
