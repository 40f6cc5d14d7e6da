/*
 * Builds the target of a divider search in one of three modes and works out the current through
 * its legs. Each factory checks its inputs before it calls the constructor, which takes the mode,
 * ratio, Vin, Vref and output, with 0 for a voltage the mode lacks.
 */
#include "engine/dividers/DividerTarget.h"

#include <cmath>
#include <string>

namespace zorvik {

namespace {

void CheckVoltage(double volts, const char* name)
{
    if (!(std::isfinite(volts) && volts > 0)) {
        throw DividerTargetError(std::string(name) + " must be a positive number of volts");
    }
}

void CheckRatio(double ratio, const std::string& because)
{
    // Written as a negated range so that NaN is refused too.
    if (!(ratio > 0 && ratio < 1)) throw DividerTargetError(because);
}

}  // namespace

DividerTarget DividerTarget::FromRatio(double ratio)
{
    CheckRatio(ratio, "the ratio must lie between 0 and 1 (both excluded)");
    return DividerTarget(DividerMode::Ratio, ratio, 0.0, 0.0, ratio);
}

DividerTarget DividerTarget::FromVinVout(double vin, double vout)
{
    CheckVoltage(vin, "Vin");
    CheckVoltage(vout, "Vout");
    CheckRatio(vout / vin, "a divider needs Vout below Vin");
    return DividerTarget(DividerMode::VinVout, vout / vin, vin, 0.0, vout);
}

DividerTarget DividerTarget::FromFeedback(double vref, double vout)
{
    CheckVoltage(vref, "Vref");
    CheckVoltage(vout, "Vout");
    // The bottom leg carries Vref: 1.25 V from an output of 5 V gives 0.25.
    CheckRatio(vref / vout, "feedback needs Vout above Vref");
    return DividerTarget(DividerMode::Feedback, vref / vout, 0.0, vref, vout);
}

double DividerTarget::CurrentOf(double top, double bottom) const
{
    switch (mode_) {
    case DividerMode::Ratio: return 0.0;
    case DividerMode::VinVout: return vin_ / (top + bottom);
    case DividerMode::Feedback: break;
    }
    // Vref lies across the bottom leg alone, so `top` plays no part.
    return vref_ / bottom;
}

}  // namespace zorvik
