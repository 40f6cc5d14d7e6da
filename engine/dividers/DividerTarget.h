#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zorvik {

// How the user states what a divider of a top leg (input to output) and a bottom leg (output to
// ground) must do.
enum class DividerMode {
    Ratio,  // the ratio k = Vout / Vin alone, without voltages
    VinVout,  // an input and an output voltage: k = Vout / Vin
    Feedback,  // a regulator's reference and its output: Vout = Vref * (1 + Rtop / Rbottom), k = Vref / Vout
};

// A target that cannot be met by any divider: a ratio outside 0 < k < 1, a voltage that is not
// a positive finite number. The message is one line that names the values.
class DividerTargetError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What a divider is asked for: the ratio k = Rbottom / (Rtop + Rbottom) and the voltages it was
// given by. Voltages in volts. The output of a divider is Vout in the modes with voltages and
// the ratio itself in ratio mode, so that errors and limits mean the same in every mode.
class DividerTarget {
public:
    // Each throws DividerTargetError unless 0 < k < 1 and every voltage is positive and finite.
    [[nodiscard]] static DividerTarget FromRatio(double ratio);
    [[nodiscard]] static DividerTarget FromVinVout(double vin, double vout);
    [[nodiscard]] static DividerTarget FromFeedback(double vref, double vout);

    DividerMode Mode() const { return mode_; }
    double Ratio() const { return ratio_; }
    // True unless the mode is Ratio: only then are output voltage, current and power known.
    bool HasVoltage() const { return mode_ != DividerMode::Ratio; }
    // The volts the mode was given with; 0 where the mode has none.
    double Vin() const { return vin_; }
    double Vref() const { return vref_; }

    // The output asked for: Vout in volts, or k in ratio mode.
    double Output() const { return output_; }

    // The output of a divider of `top` and `bottom` ohms: Vin * B / (T + B), Vref * (1 + T / B)
    // or the ratio B / (T + B). `referenceScale` multiplies the reference (a reference off by
    // +1 % is 1.01) and matters in feedback mode only.
    [[nodiscard]] double OutputOf(double top, double bottom, double referenceScale = 1.0) const
    {
        switch (mode_) {
        case DividerMode::Ratio: return bottom / (top + bottom);
        case DividerMode::VinVout: return vin_ * bottom / (top + bottom);
        case DividerMode::Feedback: break;
        }
        return vref_ * referenceScale * (1.0 + top / bottom);
    }

    // The relative error of that output against Output(), signed: 0.01 is 1 % high. Rounded to
    // a multiple of kErrorStep, so that the arithmetic's own noise (3.3 V computed as
    // 3.3000000000000003) neither makes an exact divider inexact nor ranks one of two dividers
    // of the same ratio before the other.
    // The search asks this of every divider it looks at, so it is inline and rounds through a
    // 64-bit integer (one instruction) rather than std::round (a library call); errors beyond
    // the integer's range, millions of times the output, need no rounding.
    static constexpr double kErrorStep = 1e-12;
    [[nodiscard]] double ErrorOf(double top, double bottom) const
    {
        const double steps = (OutputOf(top, bottom) / output_ - 1.0) / kErrorStep;
        if (!(std::abs(steps) < kLargestRoundedSteps)) return steps * kErrorStep;
        return static_cast<double>(static_cast<int64_t>(steps + (steps < 0 ? -0.5 : 0.5))) * kErrorStep;
    }

    // The current through both legs in amperes: Vin / (T + B), or Vref / B in feedback mode (the
    // bottom leg carries the reference voltage); 0 in ratio mode.
    [[nodiscard]] double CurrentOf(double top, double bottom) const;

private:
    static constexpr double kLargestRoundedSteps = 0x1p62;

    DividerTarget(DividerMode mode, double ratio, double vin, double vref, double output)
        : mode_(mode)
        , ratio_(ratio)
        , vin_(vin)
        , vref_(vref)
        , output_(output)
    {
    }

    DividerMode mode_;
    double ratio_;
    double vin_;
    double vref_;
    double output_;
};

}  // namespace zorvik
