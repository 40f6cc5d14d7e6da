#pragma once

#include "engine/DividerLegTable.h"
#include "engine/DividerTarget.h"

namespace zorvik {

// The lowest and highest output a divider can give.
struct OutputRange {
    double low;
    double high;
};

// The worst-case output of a divider of `top` and `bottom` legs: every resistor at its own
// tolerance limit in the worst combination, computed exactly rather than to first order. The
// output rises with the bottom leg and falls with the top leg, and each leg grows with each of
// its resistors, so the lowest output has every top resistor high and every bottom one low, the
// highest the reverse. In feedback mode the reference is off by `referenceTolerance` percent
// as well, in the same direction as the output; elsewhere that tolerance is ignored. In ratio
// mode the range is one of ratios.
[[nodiscard]] OutputRange WorstCaseOutput(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                                          double referenceTolerance);

}  // namespace zorvik
