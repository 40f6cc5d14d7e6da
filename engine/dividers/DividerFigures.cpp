/*
 * Gathers one found divider's figures: the error turns from a fraction into percent, and each
 * leg's power is the current squared times its ohms, so 2 mA through 1000 ohms gives 0.004 W.
 */
#include "engine/dividers/DividerFigures.h"

namespace zorvik {

DividerFigures FiguresOf(const DividerTarget& target, const DividerResult& result, const LegParts& top,
                         const LegParts& bottom, const FeedbackSpread& feedback)
{
    const double current = target.CurrentOf(result.topOhms, result.bottomOhms);
    return {result.Ratio(),
            result.error * 100.0,
            result.Total(),
            target.OutputOf(result.topOhms, result.bottomOhms),
            WorstCaseOutput(target, top, bottom, feedback),
            current,
            current * current * result.topOhms,
            current * current * result.bottomOhms};
}

}  // namespace zorvik
