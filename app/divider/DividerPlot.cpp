/*
 * Paints one divider as a schematic on the left and a histogram of its builds on the right.
 * ShowDivider, Clear and SetGreyed only store state and ask for a repaint; paintEvent does the
 * drawing and stops early when there is no picture, which is why DrawSchematic and DrawHistogram
 * use picture_ without a check. Distances are largely multiples of the font's height, so the
 * layout follows the font. The helpers share one painter and leave its pen and brush changed, so
 * the order of the drawing steps matters.
 */
#include "app/divider/DividerPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zorvik {

namespace {

const QColor kWireColor(30, 30, 30);
const QColor kInsideColor(70, 130, 200);
const QColor kOutsideColor(215, 90, 80);
const QColor kLimitColor(200, 0, 0);
const QColor kWorstCaseColor(230, 140, 0);
const QColor kTargetColor(40, 40, 40);

// The widest resistor label the schematic leaves room for.
const QString kWidestResistorLabel = QStringLiteral("100K 0.5%");

// A resistor body, upright, centred on `centre`, its label beside it.
void DrawResistor(QPainter& painter, QPointF centre, QSizeF body, const QString& label, bool labelOnLeft)
{
    const QRectF rect(centre.x() - body.width() / 2, centre.y() - body.height() / 2, body.width(), body.height());
    // The white fill hides the wire behind the body, so callers can draw the wire in one stroke
    // first and put the resistors on top.
    painter.setBrush(Qt::white);
    painter.drawRect(rect);
    const qreal gap = body.width() / 2;
    const qreal width = painter.fontMetrics().horizontalAdvance(label) + 2;
    const qreal height = painter.fontMetrics().height();
    // A label on the left is aligned right, so it ends one gap from the body however short it is.
    const QRectF text = labelOnLeft ? QRectF(rect.left() - gap - width, centre.y() - height / 2, width, height)
                                    : QRectF(rect.right() + gap, centre.y() - height / 2, width, height);
    painter.drawText(text, (labelOnLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label);
}

// One leg from `top` to `bottom` on the wire at `x`: one body, two stacked, or two side by side
// between a split and a join.
void DrawLeg(QPainter& painter, const LegParts& leg, const std::array<QString, 2>& labels, qreal x, qreal top,
             qreal bottom, qreal em)
{
    const qreal height = bottom - top;
    // In a low widget the body shrinks with the leg. Two bodies in series, centred at 27 % and 73
    // % and each 38 % high at most, cover 8 to 46 % and 54 to 92 % of the leg and so cannot touch.
    // A parallel body's 55 % fits between a split and a join that take at most 15 % each.
    const QSizeF body(em * 1.1, std::min(em * 3.0, height * (leg.shape == Combination::kSeries ? 0.38 : 0.55)));
    switch (leg.shape) {
    case Combination::kSingle:
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        DrawResistor(painter, QPointF(x, (top + bottom) / 2), body, labels[0], false);
        break;
    case Combination::kSeries:
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        DrawResistor(painter, QPointF(x, top + height * 0.27), body, labels[0], false);
        DrawResistor(painter, QPointF(x, top + height * 0.73), body, labels[1], false);
        break;
    case Combination::kParallel: {
        const qreal spread = em * 1.4;
        const qreal split = top + std::min(em * 0.7, height * 0.15);
        const qreal join = bottom - std::min(em * 0.7, height * 0.15);
        painter.drawLine(QPointF(x, top), QPointF(x, split));
        painter.drawLine(QPointF(x, join), QPointF(x, bottom));
        painter.drawLine(QPointF(x - spread, split), QPointF(x + spread, split));
        painter.drawLine(QPointF(x - spread, join), QPointF(x + spread, join));
        for (const qreal side : {-spread, spread}) painter.drawLine(QPointF(x + side, split), QPointF(x + side, join));
        // The labels face outward, left resistor to the left and right one to the right, since the
        // space between the branches is too narrow for them.
        DrawResistor(painter, QPointF(x - spread, (split + join) / 2), body, labels[0], true);
        DrawResistor(painter, QPointF(x + spread, (split + join) / 2), body, labels[1], false);
        break;
    }
    }
}

// A node the divider connects to: an open terminal with its name to the right.
void DrawTerminal(QPainter& painter, QPointF at, const QString& name, qreal em)
{
    // Filled white to cover the end of the wire, so a terminal has to be drawn after the wire it
    // closes.
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, em * 0.22, em * 0.22);
    const qreal height = painter.fontMetrics().height();
    painter.drawText(
        QRectF(at.x() + em * 0.45, at.y() - height / 2, painter.fontMetrics().horizontalAdvance(name) + 2, height),
        Qt::AlignLeft | Qt::AlignVCenter, name);
}

void DrawGround(QPainter& painter, QPointF at, qreal em)
{
    // Three lines, each 0.22 em lower and shorter at both ends: half widths of 0.7, 0.48 and 0.26
    // em.
    for (int line = 0; line < 3; ++line) {
        const qreal half = em * (0.7 - 0.22 * line);
        const qreal y = at.y() + em * 0.22 * line;
        painter.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

// A vertical marker across the plot at `x`.
void DrawMarker(QPainter& painter, qreal x, const QRectF& plot, const QColor& color, Qt::PenStyle style)
{
    painter.setPen(QPen(color, 2, style));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
}

// A short sample of a marker's line and its meaning, at `at`; returns where the next one goes.
qreal DrawLegendEntry(QPainter& painter, QPointF at, const QColor& color, Qt::PenStyle style, const QString& text,
                      qreal em)
{
    painter.setPen(QPen(color, 2, style));
    painter.drawLine(QPointF(at.x(), at.y()), QPointF(at.x() + em * 1.2, at.y()));
    // The text goes back to the wire colour, as the sample's pen would otherwise colour it too.
    painter.setPen(kWireColor);
    const qreal width = painter.fontMetrics().horizontalAdvance(text) + 2;
    const qreal height = painter.fontMetrics().height();
    painter.drawText(QRectF(at.x() + em * 1.5, at.y() - height / 2, width, height), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
    return at.x() + em * 1.5 + width + em;
}

}  // namespace

DividerPlot::DividerPlot(QWidget* parent)
    : QWidget(parent)
{
    // Qt fills the widget with the palette's base colour before paintEvent, which therefore draws
    // no background of its own.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QSize DividerPlot::sizeHint() const
{
    const int em = fontMetrics().height();
    return {em * 44, em * 17};
}

QSize DividerPlot::minimumSizeHint() const
{
    const int em = fontMetrics().height();
    return {em * 34, em * 14};
}

void DividerPlot::ShowDivider(DividerPicture picture)
{
    // Whether the plot is greyed is left as it was; a caller showing a fresh result has to reset
    // that through SetGreyed.
    picture_ = std::move(picture);
    update();
}

void DividerPlot::Clear()
{
    // The greyed state stays set but has no effect, as paintEvent returns at the hint before it
    // looks at it.
    picture_.reset();
    update();
}

void DividerPlot::SetGreyed(bool greyed)
{
    greyed_ = greyed;
    update();
}

void DividerPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    // An outline is drawn one pixel beyond a rectangle's width and height, so without the -1 the
    // right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(kWireColor);
    if (!picture_) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Select a divider to see its schematic and the spread of its builds."));
        return;
    }
    const int em = fontMetrics().height();
    // Greyed, the picture moves down for a line above it that says what it shows.
    const int banner = greyed_ ? em * 3 / 2 : 0;
    const QRect drawing = rect().adjusted(0, banner, 0, 0);
    // In a parallel leg the outer labels start 2.5 em from the middle, so both sides need 5 em and
    // two labels; 6 em leaves a little over. With an em of 16 and a label 80 pixels wide this
    // gives max(208, 256) = 256.
    const int schematicWidth = std::max(em * 13, fontMetrics().horizontalAdvance(kWidestResistorLabel) * 2 + em * 6);
    DrawSchematic(painter, QRect(drawing.left(), drawing.top(), schematicWidth, drawing.height()));
    DrawHistogram(painter, drawing.adjusted(schematicWidth, 0, 0, 0));
    if (!greyed_) return;
    // The wash goes over the finished drawing to fade it, inset by one pixel to spare the frame.
    // The banner's text comes after it and so keeps its full strength.
    QColor wash = palette().color(QPalette::Base);
    wash.setAlphaF(0.6);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), wash);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // The Active group is named outright, so the text does not turn pale when the widget is
    // disabled or its window inactive.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.drawText(QRect(em / 2, 0, width() - em, banner), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("From earlier inputs: Calculate answers the inputs as they are now."));
}

void DividerPlot::DrawSchematic(QPainter& painter, const QRect& area) const
{
    const DividerPicture& picture = *picture_;
    const qreal em = fontMetrics().height();
    const qreal x = area.left() + area.width() / 2.0;
    const qreal input = area.top() + em;
    const qreal ground = area.bottom() - em * 1.2;
    // The tap lies halfway, so both legs get the same height whatever their resistances are.
    const qreal tap = (input + ground) / 2;
    // Set once for both legs, the terminals and the ground, whose helpers draw with the pen they
    // find.
    painter.setPen(QPen(kWireColor, 1.5));
    DrawLeg(painter, picture.legs[0], picture.resistorLabels[0], x, input, tap, em);
    DrawLeg(painter, picture.legs[1], picture.resistorLabels[1], x, tap, ground, em);
    // The tap leaves to the right, clear of the labels of a parallel leg's right resistor.
    painter.setBrush(kWireColor);
    painter.drawEllipse(QPointF(x, tap), em * 0.18, em * 0.18);
    // 1.4 em is a parallel leg's spread and 1.1 em a body's width in DrawLeg, which puts the
    // terminal at 2.5 em, where the right resistor's label begins. Change these together.
    const qreal tapEnd = x + em * 1.4 + em * 1.1;
    painter.drawLine(QPointF(x, tap), QPointF(tapEnd, tap));
    DrawTerminal(painter, QPointF(tapEnd, tap), picture.tapNode, em);
    // The input gets no name here; it is written separately, one line higher, where it stays clear
    // of the top leg.
    DrawTerminal(painter, QPointF(x, input), QString(), em);
    painter.drawText(QRectF(x + em * 0.45, input - em, area.right() - x, em), Qt::AlignLeft | Qt::AlignVCenter,
                     picture.inputNode);
    DrawGround(painter, QPointF(x, ground), em);
}

void DividerPlot::DrawHistogram(QPainter& painter, const QRect& area) const
{
    const DividerPicture& picture = *picture_;
    const OutputHistogram& histogram = picture.histogram;
    const qreal em = fontMetrics().height();
    // The 3 em above hold the yield line and the legend, the 2.6 em below the two rows of values.
    const QRectF plot = QRectF(area).adjusted(em * 0.8, em * 3.0, -em * 0.8, -em * 2.6);
    // Empty counts would leave no maximum to take, and an empty range would divide by zero in xOf.
    // The comparison is negated so that a NaN bound also ends here.
    if (histogram.counts.empty() || !(histogram.high > histogram.low) || plot.width() <= 0) return;
    // Maps the histogram's range linearly onto the plot's width: in a range from 3 to 4, the value
    // 3.25 lands a quarter of the way across.
    const auto xOf = [&](double value) {
        return plot.left() + (value - histogram.low) / (histogram.high - histogram.low) * plot.width();
    };

    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(kWireColor);
    painter.drawText(QRectF(plot.left(), area.top() + em * 0.3, plot.width(), em), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Yield %1 % within \u00B1%2 % of %3")
                         .arg(QString::number(picture.yieldPercent, 'f', 2), QString::number(picture.withinPercent),
                              OutputText(picture.target, picture.unit)));
    painter.setFont(font());
    qreal legend = plot.left();
    const qreal legendY = area.top() + em * 1.9;
    legend
        = DrawLegendEntry(painter, QPointF(legend, legendY), kLimitColor, Qt::SolidLine, QStringLiteral("limits"), em);
    legend
        = DrawLegendEntry(painter, QPointF(legend, legendY), kTargetColor, Qt::DotLine, QStringLiteral("target"), em);
    DrawLegendEntry(painter, QPointF(legend, legendY), kWorstCaseColor, Qt::DashLine, QStringLiteral("worst case"), em);

    // At least 1, so that a histogram with no build in any bin draws flat bars instead of dividing
    // by zero.
    const uint32_t tallest = std::max<uint32_t>(1, *std::max_element(histogram.counts.begin(), histogram.counts.end()));
    const double binWidth = (histogram.high - histogram.low) / static_cast<double>(histogram.counts.size());
    painter.setPen(Qt::NoPen);
    for (size_t bin = 0; bin < histogram.counts.size(); ++bin) {
        const double from = histogram.low + binWidth * static_cast<double>(bin);
        const double middle = from + binWidth / 2;
        // A bin is coloured whole by its middle, so one that straddles a limit takes a single
        // colour. The colours are thus a guide to the shape, while the yield figure comes from the
        // picture.
        const bool inside = middle >= picture.lowLimit && middle <= picture.highLimit;
        // The tallest bin fills the plot: at 200 pixels and a maximum of 400 builds, a bin of 50
        // is 25 pixels high.
        const qreal barHeight = plot.height() * histogram.counts[bin] / tallest;
        painter.setBrush(inside ? kInsideColor : kOutsideColor);
        painter.drawRect(
            QRectF(QPointF(xOf(from), plot.bottom() - barHeight), QPointF(xOf(from + binWidth), plot.bottom())));
    }
    painter.setPen(QPen(kWireColor, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // The markers come after the bars so that they stay visible, and the limits come last, so they
    // lie on top where lines coincide.
    DrawMarker(painter, xOf(picture.worstCase.low), plot, kWorstCaseColor, Qt::DashLine);
    DrawMarker(painter, xOf(picture.worstCase.high), plot, kWorstCaseColor, Qt::DashLine);
    DrawMarker(painter, xOf(picture.target), plot, kTargetColor, Qt::DotLine);
    DrawMarker(painter, xOf(picture.lowLimit), plot, kLimitColor, Qt::SolidLine);
    DrawMarker(painter, xOf(picture.highLimit), plot, kLimitColor, Qt::SolidLine);

    // The limits' values spread outward from their lines, the target's sits a line lower, so
    // that none covers another however narrow the limits are.
    painter.setPen(kWireColor);
    const qreal gap = em * 0.25;
    const QString lowText = OutputText(picture.lowLimit, picture.unit);
    const QString highText = OutputText(picture.highLimit, picture.unit);
    const qreal lowWidth = fontMetrics().horizontalAdvance(lowText) + 2;
    const qreal highWidth = fontMetrics().horizontalAdvance(highText) + 2;
    const qreal firstRow = plot.bottom() + gap;
    // Placed left of its line and aligned right, so it ends one gap before the low limit; the high
    // limit's text mirrors this on the other side.
    painter.drawText(QRectF(xOf(picture.lowLimit) - lowWidth - gap, firstRow, lowWidth, em), Qt::AlignRight, lowText);
    painter.drawText(QRectF(xOf(picture.highLimit) + gap, firstRow, highWidth, em), Qt::AlignLeft, highText);
    const QString targetText = OutputText(picture.target, picture.unit);
    const qreal targetWidth = fontMetrics().horizontalAdvance(targetText) + 2;
    painter.drawText(QRectF(xOf(picture.target) - targetWidth / 2, firstRow + em, targetWidth, em), Qt::AlignHCenter,
                     targetText);
}

}  // namespace zorvik
