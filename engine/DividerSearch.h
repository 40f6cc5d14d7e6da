#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/DividerLegTable.h"
#include "engine/DividerTarget.h"

namespace zorvik {

// Bounds a divider must keep, inclusive; the defaults bound nothing. Ohms and amperes.
struct DividerLimits {
    double minTotal = 0.0;  // Rtop + Rbottom
    double maxTotal = std::numeric_limits<double>::infinity();
    // The current through the legs (DividerTarget::CurrentOf); ignored in ratio mode, which knows
    // no voltage.
    double minCurrent = 0.0;
    double maxCurrent = std::numeric_limits<double>::infinity();
};

// One divider found: a top leg and a bottom leg, by their positions in the leg tables searched.
struct DividerResult {
    uint32_t top;
    uint32_t bottom;
    double topOhms;
    double bottomOhms;
    double error;  // DividerTarget::ErrorOf, relative and signed
    int resistors;  // 2 to 4

    double Ratio() const { return bottomOhms / (topOhms + bottomOhms); }
    double Total() const { return topOhms + bottomOhms; }
};

// The order of results: ascending |error|, then fewer resistors, then lower total resistance;
// what is still equal goes by top position, then bottom position, so the order is total. Inline:
// the search compares every divider that comes near the best ones.
[[nodiscard]] inline bool RanksBefore(const DividerResult& a, const DividerResult& b)
{
    const double errorA = std::abs(a.error);
    const double errorB = std::abs(b.error);
    if (errorA != errorB) return errorA < errorB;
    if (a.resistors != b.resistors) return a.resistors < b.resistors;
    if (a.Total() != b.Total()) return a.Total() < b.Total();
    if (a.top != b.top) return a.top < b.top;
    return a.bottom < b.bottom;
}

// The best `count` dividers of a top leg from `top` and a bottom leg from `bottom` that keep
// `limits`, best first by RanksBefore; fewer when fewer exist. For each top leg the bottom legs
// nearest the ideal one are found by binary search in the ascending bottom table and walked
// outward only while they can still rank among the best, so the time grows with the top table's
// size times the logarithm of the bottom table's, never with their product. Both tables may be
// the same object. Throws std::bad_alloc when `count` results do not fit in memory.
[[nodiscard]] std::vector<DividerResult> FindDividers(const DividerTarget& target, const LegTable& top,
                                                      const LegTable& bottom, const DividerLimits& limits,
                                                      size_t count);

}  // namespace zorvik
