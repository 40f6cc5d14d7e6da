#include "engine/DividerTolerance.h"

#include <algorithm>

namespace zorvik {

namespace {

// The leg's resistance with every resistor moved by its own tolerance in `direction` (+1 or -1).
double LegAtLimit(const LegParts& leg, double direction)
{
    const auto factor = [&](const LegResistor& resistor) { return 1.0 + direction * resistor.tolerance / 100.0; };
    return leg.OhmsScaled(factor(leg.resistors[0]), factor(leg.resistors[1]));
}

}  // namespace

OutputRange WorstCaseOutput(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                            double referenceTolerance)
{
    const double reference = target.Mode() == DividerMode::Feedback ? referenceTolerance / 100.0 : 0.0;
    const auto corners = [&](double referenceScale) {
        // The list form returns values; the pair form would refer to these temporaries.
        return std::minmax({target.OutputOf(LegAtLimit(top, +1), LegAtLimit(bottom, -1), referenceScale),
                            target.OutputOf(LegAtLimit(top, -1), LegAtLimit(bottom, +1), referenceScale)});
    };
    return {corners(1.0 - reference).first, corners(1.0 + reference).second};
}

}  // namespace zorvik
