/*
 * Draws a sweep as a chart of BOM lines against allowance, and turns clicks and keys on its points
 * into the allowance asked for. The setters only store state and request a repaint; nothing about
 * positions is kept. Painting and hit testing both call Measure, which derives the frame and scale
 * from the current size, font and sweep, so a point is found where it is drawn. X places by index
 * in kSweepAllowances, while points come from the sweep, so the two must be in the same order,
 * though the sweep may hold fewer. Code that reads a point needs a sweep and an index below
 * PointCount.
 */
#include "app/board/SweepPlot.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/boards/BoardSweep.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

// The axis has this many columns whatever the sweep holds. X divides by one less, so the table
// needs at least two allowances.
constexpr int kAllowances = static_cast<int>(std::size(kSweepAllowances));

// Sizes in heights of the widget's font, so that the plot follows the font and the scale.
constexpr double kDotRadius = 0.28;
constexpr double kTick = 0.3;
constexpr double kSidePad = 0.7;  // between the frame and the first and last allowance
constexpr double kGap = 0.35;  // between a label and what it labels
// How near the labelled lines may come, in font heights.
constexpr double kLineSpacing = 1.8;

QString Label(double value)
{
    return QString::fromStdString(General9(value));
}

// The step between labelled BOM line counts: 1, 2 or 5 times a power of ten, at least `least`.
double NiceStep(double least)
{
    // The largest power of ten not above `least`, with anything under 1 taken as 1, so the step is
    // never a fraction of a line. For 34 the power is 10 and the tries are 10, 20, 50: the step is
    // 50. For 7.4 it is 10.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(least, 1.0))));
    for (double multiple : {1.0, 2.0, 5.0, 10.0}) {
        if (multiple * power >= least) return multiple * power;
    }
    // Ten times the power normally reaches `least` already in the loop; this covers a rounded
    // logarithm that falls short.
    return 10.0 * power;
}

// The result of one allowance, or nullptr when no candidate serves it. The pointer leads into
// `sweep` and lives no longer than it; `index` is not checked.
const Consolidation* Served(const BoardSweep& sweep, int index)
{
    const std::optional<Consolidation>& consolidation = sweep.points[static_cast<size_t>(index)].consolidation;
    return consolidation ? &*consolidation : nullptr;
}

}  // namespace

SweepPlot::SweepPlot(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events come only while a button is held, and the hand cursor would
    // not show on hovering.
    setMouseTracking(true);
    // Focus by Tab as well as by click, since the arrow keys and Enter work only with the focus.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void SweepPlot::ShowSweep(std::shared_ptr<const BoardSweep> sweep)
{
    sweep_ = std::move(sweep);
    // A shorter sweep may no longer have the picked point, so the pick moves to its last one. With
    // no points the inner max keeps the upper limit at 0, as clamp needs a range that is not
    // reversed.
    picked_ = std::clamp(picked_, 0, std::max(0, PointCount() - 1));
    update();
}

void SweepPlot::SetGreyed(bool greyed)
{
    greyed_ = greyed;
    update();
}

void SweepPlot::SetChosenAllowance(std::optional<double> percent)
{
    chosen_ = percent;
    update();
}

int SweepPlot::PointCount() const
{
    return sweep_ ? static_cast<int>(sweep_->points.size()) : 0;
}

QSize SweepPlot::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * 44, metrics.height() * 13};
}

QSize SweepPlot::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * 32, metrics.height() * 10};
}

// Works out margins first, then the scale from the height left. With 37 lines at most and a frame
// 10 font heights tall, floor(10 / 1.8) = 5 steps fit, 37 / 5 = 7.4 gives a step of 10, and the
// top becomes (3 + 1) * 10 = 40.
SweepPlot::Layout SweepPlot::Measure() const
{
    const QFontMetricsF metrics(font());
    const double height = metrics.height();
    // Starting at 1 keeps the scale usable with no sweep or with counts of zero.
    double most = 1.0;
    if (sweep_) {
        most = std::max(most, static_cast<double>(sweep_->linesBefore));
        for (const BoardSweepPoint& point : sweep_->points)
            if (point.consolidation) most = std::max(most, static_cast<double>(point.consolidation->linesAfter));
    }
    Layout layout;
    // Room for a number ten times the highest count, because the top label can have a digit more
    // than the count: 9 lines may get a scale up to 10.
    const double labelWidth = metrics.horizontalAdvance(Label(most * 10));
    // From the left edge: the upright axis title, a gap, the widest label and the tick.
    const double left = height + kGap * height + labelWidth + kTick * height;
    const double top = height * 1.5;  // the legend
    // Below the frame: the tick, one row for the allowances, one for the axis title, and a gap.
    const double bottom = kTick * height + 2 * height + kGap * height;
    layout.area
        = QRectF(left, top, std::max(1.0, width() - left - height * 0.5), std::max(1.0, this->height() - top - bottom));
    // How many steps fit at the wanted spacing; at least one, so that a very low widget does not
    // divide by zero.
    const double labelled = std::max(1.0, std::floor(layout.area.height() / (kLineSpacing * height)));
    layout.lineStep = NiceStep(most / labelled);
    // Room above the highest count, so that its dot and the dashed line stay inside the frame.
    layout.linesTop = (std::floor(most / layout.lineStep) + 1) * layout.lineStep;
    return layout;
}

// Columns are evenly spaced by index, not by percent. `index` may be fractional: 2.5 lies midway
// between the third and fourth allowance, which the line of the chosen allowance relies on.
double SweepPlot::X(const Layout& layout, double index) const
{
    const double pad = kSidePad * QFontMetricsF(font()).height();
    return layout.area.left() + pad + index * (layout.area.width() - 2 * pad) / (kAllowances - 1);
}

// Widget coordinates grow downwards, so 0 lines lie at the frame's bottom and linesTop at its top.
double SweepPlot::Y(const Layout& layout, double lines)
{
    return layout.area.bottom() - lines / layout.linesTop * layout.area.height();
}

// Needs a sweep and a valid index, as neither is checked here. It measures again, which within one
// paint gives the same layout that paintEvent hands to the drawing methods.
QPointF SweepPlot::PointCenter(int index) const
{
    const Layout layout = Measure();
    const Consolidation* served = Served(*sweep_, index);
    return {X(layout, index), served ? Y(layout, static_cast<double>(served->linesAfter)) : layout.area.bottom()};
}

int SweepPlot::PointAt(QPointF where) const
{
    if (!sweep_ || greyed_) return -1;
    const Layout layout = Measure();
    // The area reaches one font height below the frame, so that the lower half of a cross on the
    // axis can be hit too.
    if (!layout.area.adjusted(0, 0, 0, QFontMetricsF(font()).height()).contains(where)) return -1;
    const double spacing = X(layout, 1) - X(layout, 0);
    for (int index = 0; index < PointCount(); ++index) {
        // Each column reaches half the spacing to either side, at whatever height the pointer is.
        // Only the points held are tried, so the column of an allowance the sweep did not reach
        // gives -1.
        if (std::abs(where.x() - X(layout, index)) <= spacing / 2) return index;
    }
    return -1;
}

QString SweepPlot::PointText(int index) const
{
    const BoardSweepPoint& point = sweep_->points[static_cast<size_t>(index)];
    const QString allowance = Label(point.allowancePercent);
    if (!point.consolidation) return QStringLiteral("%1 %: no candidate serves every position").arg(allowance);
    const Consolidation& consolidation = *point.consolidation;
    QString text = QStringLiteral("%1 %: %2 BOM lines, ").arg(allowance).arg(consolidation.linesAfter);
    // For a result not proven, the text gives the lower bound that the bar in the plot also shows.
    text += consolidation.proven ? QStringLiteral("proven smallest")
                                 : QStringLiteral("best found; at least %1 needed").arg(consolidation.fewestPossible);
    return text + QStringLiteral("\nClick to take %1 % as the default allowance.").arg(allowance);
}

void SweepPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout layout = Measure();
    // The axes come first because they fill the frame's background, which would cover points drawn
    // earlier.
    DrawAxes(painter, layout);
    if (sweep_) DrawPoints(painter, layout);
    DrawLegend(painter, layout);
}

void SweepPlot::DrawAxes(QPainter& painter, const Layout& layout) const
{
    const QPalette::ColorGroup group = greyed_ || !isEnabled() ? QPalette::Disabled : QPalette::Active;
    const QColor text = palette().color(group, QPalette::WindowText);
    const double height = QFontMetricsF(font()).height();
    const QRectF& area = layout.area;
    painter.fillRect(area, palette().color(group, QPalette::Base));
    QColor grid = palette().color(group, QPalette::Mid);
    grid.setAlphaF(0.45);
    painter.setFont(font());
    // The half line of slack keeps the top grid line despite rounding in the sum; the step is at
    // least 1, so it adds no further line.
    for (double lines = 0; lines <= layout.linesTop + 0.5; lines += layout.lineStep) {
        const double y = Y(layout, lines);
        painter.setPen(QPen(grid, 1.0));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - height / 2, area.left() - kTick * height - kGap * height / 2, height),
                         Qt::AlignRight | Qt::AlignVCenter, Label(lines));
    }
    painter.setPen(QPen(text, 1.0));
    painter.drawRect(area);
    for (int index = 0; index < kAllowances; ++index) {
        const double x = X(layout, index);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + kTick * height));
        painter.drawText(QRectF(x - 2 * height, area.bottom() + kTick * height, 4 * height, height), Qt::AlignCenter,
                         Label(kSweepAllowances[index]));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + kTick * height + height, area.width(), height),
                     Qt::AlignCenter, QStringLiteral("allowance %"));
    // Turns the painter about the middle of the frame's left side so that the title reads upwards.
    // The rectangle is therefore given around the origin, with the frame's height as its width;
    // restore brings back widget coordinates for what follows.
    painter.save();
    painter.translate(height / 2, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -height / 2, area.height(), height), Qt::AlignCenter,
                     QStringLiteral("BOM lines"));
    painter.restore();

    // Besides hiding a line outside the scale, the lower check ensures that upper_bound lands past
    // the first entry, so next - 1 below is a valid index.
    if (chosen_ && *chosen_ >= kSweepAllowances[0] && *chosen_ <= kSweepAllowances[kAllowances - 1]) {
        // Between two allowances of the sweep the line stands where a straight scale between them
        // would put it.
        const auto after = std::upper_bound(std::begin(kSweepAllowances), std::end(kSweepAllowances), *chosen_);
        // For 3 % the next allowance is 5 % at index 3, and the line stands at 2 + (3 - 2) / (5 -
        // 2) = 2.33. For the last allowance upper_bound gives the end; the min brings it back to
        // the last entry, and the line falls exactly on that column.
        const int next = std::min(static_cast<int>(after - std::begin(kSweepAllowances)), kAllowances - 1);
        const double below = kSweepAllowances[next - 1];
        const double index = next - 1 + (*chosen_ - below) / (kSweepAllowances[next] - below);
        QColor line = palette().color(group, QPalette::Highlight);
        line.setAlphaF(0.5);
        painter.setPen(QPen(line, 2.0));
        painter.drawLine(QPointF(X(layout, index), area.top()), QPointF(X(layout, index), area.bottom()));
    }
}

void SweepPlot::DrawPoints(QPainter& painter, const Layout& layout) const
{
    const QPalette::ColorGroup group = greyed_ || !isEnabled() ? QPalette::Disabled : QPalette::Active;
    const QColor text = palette().color(group, QPalette::WindowText);
    const QColor mark = greyed_ ? text : palette().color(group, QPalette::Highlight);
    const double height = QFontMetricsF(font()).height();
    const QRectF& area = layout.area;

    const double before = Y(layout, static_cast<double>(sweep_->linesBefore));
    painter.setPen(QPen(text, 1.0, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), before), QPointF(area.right(), before));
    painter.drawText(QRectF(area.left(), before - height, area.width() - kGap * height, height),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("before: %1").arg(sweep_->linesBefore));

    QPainterPath curve;
    // False at the start and after an allowance nobody serves: the next served point then starts a
    // new stretch, so the curve leaves a gap instead of bridging it. A served point between two
    // gaps gets its dot alone.
    bool joined = false;
    for (int index = 0; index < PointCount(); ++index) {
        if (!Served(*sweep_, index)) {
            joined = false;
            continue;
        }
        const QPointF center = PointCenter(index);
        joined ? curve.lineTo(center) : curve.moveTo(center);
        joined = true;
    }
    painter.setPen(QPen(mark, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    const double radius = kDotRadius * height;
    // A second pass, so that the marks lie over the finished curve.
    for (int index = 0; index < PointCount(); ++index) {
        const QPointF center = PointCenter(index);
        const Consolidation* served = Served(*sweep_, index);
        if (!served) {
            painter.setPen(QPen(text, 1.5));
            painter.drawLine(center + QPointF(-radius, -radius), center + QPointF(radius, radius));
            painter.drawLine(center + QPointF(-radius, radius), center + QPointF(radius, -radius));
            continue;
        }
        painter.setPen(QPen(mark, 1.5));
        if (served->proven) {
            painter.setBrush(mark);
        } else {
            const QPointF bound(center.x(), Y(layout, static_cast<double>(served->fewestPossible)));
            // Starts at the dot's lower edge, so that the bar does not run through the hollow
            // middle.
            painter.drawLine(center + QPointF(0, radius), bound);
            painter.drawLine(bound - QPointF(radius, 0), bound + QPointF(radius, 0));
            // Filled with the background colour rather than left without a brush, so that the
            // curve does not show through the dot.
            painter.setBrush(palette().color(group, QPalette::Base));
        }
        painter.drawEllipse(center, radius, radius);
    }
    // With an empty sweep picked_ is 0 and equals PointCount, so this check also keeps PointCenter
    // from reading a point that is not there.
    if (hasFocus() && picked_ < PointCount()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(text, 1.0, Qt::DotLine));
        painter.drawEllipse(PointCenter(picked_), 2 * radius, 2 * radius);
    }
    painter.setBrush(Qt::NoBrush);
}

void SweepPlot::DrawLegend(QPainter& painter, const Layout& layout) const
{
    const QPalette::ColorGroup group = greyed_ || !isEnabled() ? QPalette::Disabled : QPalette::Active;
    const QColor text = palette().color(group, QPalette::WindowText);
    const QColor mark = greyed_ ? text : palette().color(group, QPalette::Highlight);
    const QFontMetricsF metrics(font());
    const double height = metrics.height();
    const double radius = kDotRadius * height;
    const double middle = layout.area.top() - height * 0.75;
    bool bounded = false;
    bool unserved = false;
    // PointCount is 0 without a sweep, so the loop does not touch the null pointer and only the
    // first entry below is drawn.
    for (int index = 0; index < PointCount(); ++index) {
        const Consolidation* served = Served(*sweep_, index);
        bounded = bounded || (served && !served->proven);
        unserved = unserved || !served;
    }
    // The kinds of point the plot holds, as many as fit beside each other.
    enum class Mark { kFilled, kHollow, kCross };
    double x = layout.area.left();
    const auto entry = [&](Mark kind, const QString& what) {
        const double end = x + 2 * radius + kGap * height + metrics.horizontalAdvance(what);
        // An entry that would pass the widget's right edge is left out and x stays put, so a
        // shorter one after it may still take the place.
        if (end > width()) return;
        const QPointF center(x + radius, middle);
        painter.setPen(QPen(kind == Mark::kCross ? text : mark, 1.5));
        if (kind == Mark::kCross) {
            painter.drawLine(center + QPointF(-radius, -radius), center + QPointF(radius, radius));
            painter.drawLine(center + QPointF(-radius, radius), center + QPointF(radius, -radius));
        } else {
            painter.setBrush(kind == Mark::kFilled ? QBrush(mark) : palette().brush(group, QPalette::Base));
            painter.drawEllipse(center, radius, radius);
        }
        painter.setPen(text);
        painter.drawText(QRectF(x + 2 * radius + kGap * height, middle - height / 2, end - x, height),
                         Qt::AlignLeft | Qt::AlignVCenter, what);
        x = end + height;
    };
    entry(Mark::kFilled, QStringLiteral("proven"));
    if (bounded) entry(Mark::kHollow, QStringLiteral("bounded"));
    if (unserved) entry(Mark::kCross, QStringLiteral("none serves"));
    painter.setBrush(Qt::NoBrush);
}

int SweepPlot::ServedPointAt(QPointF where) const
{
    const int index = PointAt(where);
    // A valid index implies a sweep, so it must be tested before Served dereferences it.
    return index >= 0 && Served(*sweep_, index) ? index : -1;
}

void SweepPlot::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(ServedPointAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void SweepPlot::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, and places without a served point, go to the base class, which leaves the
    // event to the parent widget. A click that counts does not move picked_.
    const int index = event->button() == Qt::LeftButton ? ServedPointAt(event->position()) : -1;
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit allowanceChosen(sweep_->points[static_cast<size_t>(index)].allowancePercent);
}

void SweepPlot::keyPressEvent(QKeyEvent* event)
{
    // Keys the plot has no use for go on to the parent, so that a window's own Enter or arrow
    // handling still works while the plot is greyed or empty.
    if (!sweep_ || greyed_ || PointCount() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // The pick stops at both ends instead of wrapping round, and may rest on an allowance that
    // nobody serves.
    case Qt::Key_Left: picked_ = std::max(0, picked_ - 1); break;
    case Qt::Key_Right: picked_ = std::min(PointCount() - 1, picked_ + 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // On an unserved allowance the key is taken but asks for nothing.
        if (Served(*sweep_, picked_))
            emit allowanceChosen(sweep_->points[static_cast<size_t>(picked_)].allowancePercent);
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    update();
}

bool SweepPlot::event(QEvent* event)
{
    // Tooltips have no handler of their own in QWidget, so they are caught here; other events must
    // reach the base class, which passes them to the paint, mouse and key handlers above.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = PointAt(help->pos());
    if (index < 0) return QWidget::event(event);  // the plot's own tooltip
    QToolTip::showText(help->globalPos(), PointText(index), this);
    return true;
}

}  // namespace zorvik
