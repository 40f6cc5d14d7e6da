#pragma once

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerTarget.h"

namespace zorvik {

// The lowest and highest output a divider can give.
struct OutputRange {
    double low;
    double high;
};

// What a regulator's datasheet gives besides its typical reference: how low and how high the
// reference may lie, as factors of the typical one (0.99 and 1.01 for +-1 %), and the largest
// current the feedback pin draws or gives, in amperes. Feedback mode only.
struct FeedbackSpread {
    double referenceLow = 1.0;
    double referenceHigh = 1.0;
    double pinCurrent = 0.0;

    // A reference off by at most `percent` either way, and no pin current.
    [[nodiscard]] static FeedbackSpread OfTolerance(double percent)
    {
        return {1.0 - percent / 100.0, 1.0 + percent / 100.0, 0.0};
    }
};

// The worst-case output of a divider of `top` and `bottom` legs: every resistor at its own
// tolerance limit in the worst combination, computed exactly rather than to first order. Each
// leg grows with each of its resistors and the output moves one way with the top leg and the
// other way with the bottom leg (Vin * B / (T + B) falls with T, Vref * (1 + T / B) rises), so
// the extremes lie where every top resistor is at one limit and every bottom resistor at one
// limit. In feedback mode the reference also ranges over `feedback`'s, and the pin current I
// flows through the top leg either way: Vout = Vref * (1 + T / B) +- I * T, which is linear in T
// and falls with B, so the extremes are among the corners of both legs' limits, the reference's
// and the current's sign. Elsewhere `feedback` is ignored. In ratio mode the range is one of
// ratios.
[[nodiscard]] OutputRange WorstCaseOutput(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                                          const FeedbackSpread& feedback);

}  // namespace zorvik
