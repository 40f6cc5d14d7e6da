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
// tolerance limit in the worst combination, computed exactly rather than to first order. Each
// leg grows with each of its resistors and the output moves one way with the top leg and the
// other way with the bottom leg (Vin * B / (T + B) falls with T, Vref * (1 + T / B) rises), so
// the extremes are the two corners with every top resistor at one limit and every bottom
// resistor at the other. In feedback mode the reference is off by `referenceTolerance` percent
// as well, low at the lowest output and high at the highest; elsewhere that tolerance is
// ignored. In ratio mode the range is one of ratios.
[[nodiscard]] OutputRange WorstCaseOutput(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                                          double referenceTolerance);

}  // namespace zorvik
