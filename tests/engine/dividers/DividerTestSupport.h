#pragma once

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerSearch.h"

namespace zorvik {

// A leg of one resistor (a, tolerance ta) or of two in series or in parallel (a, ta and b, tb);
// tolerances in percent.
inline LegParts Parts(Combination shape, double a, double ta, double b = 0, double tb = 0)
{
    LegParts parts;
    parts.shape = shape;
    parts.count = shape == Combination::kSingle ? 1 : 2;
    parts.resistors = {{{a, ta}, {b, tb}}};
    return parts;
}

// Limits that bound the total resistance alone, to `min`..`max` ohms.
inline DividerLimits Totals(double min, double max)
{
    DividerLimits limits;
    limits.minTotal = min;
    limits.maxTotal = max;
    return limits;
}

}  // namespace zorvik
