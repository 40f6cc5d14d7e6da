#pragma once

#include <QString>

#include <array>
#include <cstddef>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerMonteCarlo.h"
#include "engine/dividers/DividerTolerance.h"

namespace zorvik {

struct DividerOutcome;

// What DividerPlot draws of one divider: its two legs as built, the names of the nodes, the
// worst-case range and the spread of its random builds against the output limits.
struct DividerPicture {
    // Top leg, then bottom leg; the labels of each leg's resistors, such as "4K7 5%".
    std::array<LegParts, 2> legs;
    std::array<std::array<QString, 2>, 2> resistorLabels;
    // The node above the top leg ("Vin", or "Vout" of a regulator) and the tap between the legs.
    QString inputNode;
    QString tapNode;
    QString unit;  // of outputs: "V", or empty for ratios
    double target = 0.0;
    double lowLimit = 0.0;
    double highLimit = 0.0;
    double withinPercent = 0.0;
    OutputRange worstCase{};
    OutputHistogram histogram;
    double yieldPercent = 0.0;
};

// Bins of the histogram: fine enough to show the shape of 10,000 builds, coarse enough that
// each bin holds more than a handful.
inline constexpr int kHistogramBins = 60;

// The picture of the divider at `index` of `outcome` (which must exist): its Monte Carlo outputs
// made again with the run's own settings, so they are those its yield was counted from, spread
// over a range that shows the limits and the worst case with a margin.
[[nodiscard]] DividerPicture PictureOf(const DividerOutcome& outcome, size_t index);

// "3.300 V", "800.0 mV" or "0.2750": a figure of an output for the window's texts, four digits.
[[nodiscard]] QString OutputText(double output, const QString& unit);

}  // namespace zorvik
