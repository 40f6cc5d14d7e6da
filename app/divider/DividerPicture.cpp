/*
 * Turns one result of a finished divider run into everything DividerPlot draws. PictureOf reads
 * the result and its row under the same index, so the two vectors must stay in step; it labels the
 * parts and nodes, works out the output limits, and simulates the builds again to bin them.
 */
#include "app/divider/DividerPicture.h"

#include <algorithm>

#include "app/divider/DividerCalculation.h"
#include "engine/values/ValueText.h"
#include "listing/SiFigure.h"

namespace zorvik {

namespace {

// Room beside the limits and the worst case, as a share of the span they cover.
constexpr double kMargin = 0.15;

QString ResistorLabel(const LegResistor& resistor)
{
    return QStringLiteral("%1 %2%").arg(QString::fromStdString(ResistanceLabel(resistor.ohms))).arg(resistor.tolerance);
}

}  // namespace

QString OutputText(double output, const QString& unit)
{
    return QString::fromStdString(unit.isEmpty() ? SignificantFigure(output) : SiFigure(output, unit.toStdString()));
}

DividerPicture PictureOf(const DividerOutcome& outcome, size_t index)
{
    const DividerRequest& request = outcome.request.divider;
    const DividerTarget& target = request.target;
    const DividerResult& result = outcome.results[index];
    const DividerRow& row = outcome.rows[index];
    DividerPicture picture;
    picture.legs = {outcome.top->Parts(result.top), outcome.bottom->Parts(result.bottom)};
    for (size_t leg = 0; leg < 2; ++leg)
        for (int part = 0; part < picture.legs[leg].count; ++part)
            picture.resistorLabels[leg][static_cast<size_t>(part)]
                = ResistorLabel(picture.legs[leg].resistors[static_cast<size_t>(part)]);
    switch (target.Mode()) {
    case DividerMode::Ratio:
        picture.inputNode = QStringLiteral("In");
        picture.tapNode = QStringLiteral("Out");
        break;
    case DividerMode::VinVout:
        picture.inputNode = QStringLiteral("Vin");
        picture.tapNode = QStringLiteral("Vout");
        picture.unit = QStringLiteral("V");
        break;
    case DividerMode::Feedback:
        picture.inputNode = QStringLiteral("Vout");
        picture.tapNode = QStringLiteral("FB (Vref)");
        picture.unit = QStringLiteral("V");
        break;
    }
    // Without a yield request both limits fall on the target. With 2 % around 3.3 V they are 3.234
    // V and 3.366 V.
    const double withinPercent = request.yield ? request.yield->withinPercent : 0.0;
    picture.target = target.Output();
    picture.withinPercent = withinPercent;
    picture.lowLimit = picture.target * (1 - withinPercent / 100);
    picture.highLimit = picture.target * (1 + withinPercent / 100);
    picture.worstCase = row.figures.worstCase;
    picture.yieldPercent = row.yield ? 100 * row.yield->share : 0.0;

    const std::vector<double> outputs = SimulatedOutputsOf(request, result, *outcome.top, *outcome.bottom);
    // The range covers the limits and the worst case, whichever reaches further, so the plot's
    // markers stay inside it. From 3.2 to 3.4 the margin is 0.2 * 0.15 = 0.03, and the bins span
    // 3.17 to 3.43.
    const double low = std::min(picture.lowLimit, picture.worstCase.low);
    const double high = std::max(picture.highLimit, picture.worstCase.high);
    const double margin = (high - low) * kMargin;
    picture.histogram = HistogramOf(outputs, low - margin, high + margin, kHistogramBins);
    return picture;
}

}  // namespace zorvik
