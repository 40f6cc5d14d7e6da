#include "controls/CPictureButton.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <qdrawutil.h>

#include <cmath>

namespace zorvik {

namespace {
constexpr int kMargin = 4;  // between the border and the picture
constexpr int kFocusInset = 3;
constexpr int kTintAlpha = 70;  // of the checked tint over the window colour
}  // namespace

CPictureButton::CPictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void CPictureButton::SetBitmaps(const QPixmap& picture, QColor transparent)
{
    picture_ = TransparentPicture(picture, transparent);
    updateGeometry();
    update();
}

QSize CPictureButton::sizeHint() const
{
    const QSize picture = picture_.LogicalSize().toSize();
    return picture + QSize(2 * kMargin, 2 * kMargin);
}

void CPictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect();
    const bool sunken = isDown() || isChecked();
    if (isChecked()) {
        QColor tint = palette().color(QPalette::Highlight);
        tint.setAlpha(kTintAlpha);
        painter.fillRect(frame.adjusted(1, 1, -1, -1), tint);
    }
    if (sunken) {
        qDrawShadePanel(&painter, frame, palette(), true, 2);
    } else if (underMouse() && isEnabled()) {
        qDrawShadePanel(&painter, frame, palette(), false, 1);
    }
    DrawPicture(painter, sunken);
    if (hasFocus()) DrawFocusMark(painter);
}

void CPictureButton::DrawFocusMark(QPainter& painter) const
{
    // Our own dotted frame, not the style's focus frame: a style may fill that with the
    // highlight colour, and then a focused button would look ticked.
    QPen dots(palette().color(QPalette::WindowText), 1);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

void CPictureButton::DrawPicture(QPainter& painter, bool sunken) const
{
    if (picture_.IsNull()) return;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = picture_.ForRatio(ratio);
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }
    // Centred, pushed by a pixel while sunken, and put on whole device pixels so that the
    // picture's pixels meet the screen's one to one.
    const QSizeF size = picture_.LogicalSize();
    const qreal shift = sunken ? 1 : 0;
    const qreal x = (width() - size.width()) / 2 + shift;
    const qreal y = (height() - size.height()) / 2 + shift;
    painter.drawPixmap(QPointF(std::round(x * ratio) / ratio, std::round(y * ratio) / ratio), picture);
}

}  // namespace zorvik
