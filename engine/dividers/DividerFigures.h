#pragma once

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerSearch.h"
#include "engine/dividers/DividerTarget.h"
#include "engine/dividers/DividerTolerance.h"

namespace zorvik {

// What a listing shows of one divider found, in volts, amperes, watts, ohms and percent.
struct DividerFigures {
    double ratio;  // Rbottom / (Rtop + Rbottom)
    double errorPercent;  // the output's relative error
    double total;  // Rtop + Rbottom
    double output;  // the nominal output: Vout, or the ratio in ratio mode
    OutputRange worstCase;
    // Only where the target has a voltage (DividerTarget::HasVoltage); 0 otherwise.
    double current;
    double topPower;
    double bottomPower;
};

// The figures of `result`, whose legs are `top` and `bottom`; the reference's spread and the pin
// current widen the worst case in feedback mode (WorstCaseOutput).
[[nodiscard]] DividerFigures FiguresOf(const DividerTarget& target, const DividerResult& result, const LegParts& top,
                                       const LegParts& bottom, const FeedbackSpread& feedback);

}  // namespace zorvik
