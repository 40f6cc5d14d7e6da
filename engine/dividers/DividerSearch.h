#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stop_token>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerProgress.h"
#include "engine/dividers/DividerTarget.h"

namespace zorvik {

// Bounds a divider must keep, inclusive; the defaults bound nothing. Ohms and amperes.
struct DividerLimits {
    double minTotal = 0.0;  // Rtop + Rbottom
    double maxTotal = std::numeric_limits<double>::infinity();
    // The current through the legs (DividerTarget::CurrentOf); ignored in ratio mode, which knows
    // no voltage.
    double minCurrent = 0.0;
    double maxCurrent = std::numeric_limits<double>::infinity();
    // Rtop || Rbottom, the resistance a regulator's feedback pin sees.
    double minParallel = 0.0;
    double maxParallel = std::numeric_limits<double>::infinity();
};

// The geometric middle of the totals `limits` allow, sqrt(min * max): of the total bounds when
// both are given, else of the totals the current bounds allow (Vin / I, or Vout / I in feedback
// mode) when both of those are; 0 when neither pair bounds the total on both sides.
[[nodiscard]] double MiddleTotal(const DividerTarget& target, const DividerLimits& limits);

// One divider found: a top leg and a bottom leg, by their positions in the leg tables searched.
struct DividerResult {
    uint32_t top;
    uint32_t bottom;
    double topOhms;
    double bottomOhms;
    double error;  // DividerTarget::ErrorOf, relative and signed
    int resistors;  // 2 to 4
    double spread = 0.0;  // |ln(total / MiddleTotal)|, 0 without a middle

    double Ratio() const { return bottomOhms / (topOhms + bottomOhms); }
    double Total() const { return topOhms + bottomOhms; }
};

// The order of results: ascending |error|, then fewer resistors, then the total nearer the
// bounds' geometric middle (smaller spread), then lower total resistance; what is still equal
// goes by top position, then bottom position, so the order is total. Inline: the search compares
// every divider that comes near the best ones.
[[nodiscard]] inline bool RanksBefore(const DividerResult& a, const DividerResult& b)
{
    const double errorA = std::abs(a.error);
    const double errorB = std::abs(b.error);
    if (errorA != errorB) return errorA < errorB;
    if (a.resistors != b.resistors) return a.resistors < b.resistors;
    if (a.spread != b.spread) return a.spread < b.spread;
    if (a.Total() != b.Total()) return a.Total() < b.Total();
    if (a.top != b.top) return a.top < b.top;
    return a.bottom < b.bottom;
}

// The best `count` dividers of a top leg from `top` and a bottom leg from `bottom` that keep
// `limits`, best first by RanksBefore; fewer when fewer exist. Each top leg's bounds give the
// interval of bottom resistances it may meet; a top leg whose nearest possible bottom in that
// interval cannot rank among the best found so far is passed over at once, and the others walk
// their bottom legs outward from the ideal one only while they can still rank. Top legs whose
// ideal bottom lies inside their bounds go first, so the best fill the list early and a bound
// only ever narrows the search. Both tables may be the same object. `progress` follows the
// search; a stop requested on `stop` ends it within milliseconds with no results. Throws
// std::bad_alloc when `count` results do not fit in memory.
[[nodiscard]] std::vector<DividerResult> FindDividers(const DividerTarget& target, const LegTable& top,
                                                      const LegTable& bottom, const DividerLimits& limits, size_t count,
                                                      std::stop_token stop = {}, const DividerProgress& progress = {});

}  // namespace zorvik
