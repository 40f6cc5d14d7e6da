/*
 * Evaluates the divider at corners of its legs' tolerance limits and keeps the lowest and highest
 * output. Outside feedback mode two corners with the legs moved opposite ways suffice. In feedback
 * mode all four are tried, each with both ends of the reference and both directions of the pin
 * current.
 */
#include "engine/dividers/DividerTolerance.h"

#include <algorithm>
#include <limits>

namespace zorvik {

namespace {

// The leg's resistance with every resistor moved by its own tolerance in `direction` (+1 or -1).
double LegAtLimit(const LegParts& leg, double direction)
{
    // A tolerance of 5 gives 1.05 for +1 and 0.95 for -1.
    const auto factor = [&](const LegResistor& resistor) { return 1.0 + direction * resistor.tolerance / 100.0; };
    return leg.OhmsScaled(factor(leg.resistors[0]), factor(leg.resistors[1]));
}

}  // namespace

OutputRange WorstCaseOutput(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                            const FeedbackSpread& feedback)
{
    if (target.Mode() != DividerMode::Feedback) {
        // The list form returns values; the pair form would refer to these temporaries.
        const auto [low, high] = std::minmax({target.OutputOf(LegAtLimit(top, +1), LegAtLimit(bottom, -1)),
                                              target.OutputOf(LegAtLimit(top, -1), LegAtLimit(bottom, +1))});
        return {low, high};
    }
    // The inverted infinite range lets the first corner replace both ends.
    OutputRange range{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const double topDirection : {-1.0, 1.0}) {
        const double topOhms = LegAtLimit(top, topDirection);
        for (const double bottomDirection : {-1.0, 1.0}) {
            const double bottomOhms = LegAtLimit(bottom, bottomDirection);
            // Low changes with T at the rate Vref * referenceLow / B - I, so a large enough pin
            // current moves the minimum to the high top limit.
            const double low
                = target.OutputOf(topOhms, bottomOhms, feedback.referenceLow) - feedback.pinCurrent * topOhms;
            const double high
                = target.OutputOf(topOhms, bottomOhms, feedback.referenceHigh) + feedback.pinCurrent * topOhms;
            range.low = std::min(range.low, low);
            range.high = std::max(range.high, high);
        }
    }
    return range;
}

}  // namespace zorvik
