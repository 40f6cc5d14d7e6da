#include "controls/EtchedGroupBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace zorvik {

EtchedGroupBox::EtchedGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    // It is a frame behind its sibling controls, not their parent, and must not catch their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

EtchedGroupBox* EtchedGroupBox::Holding(const QString& title, QWidget* parent)
{
    auto* box = new EtchedGroupBox(title, parent);
    box->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return box;
}

void EtchedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1);
    if (title().isEmpty()) return;
    // The title sits one average character in from the left edge, on a gap cut into the line.
    const int gap = metrics.averageCharWidth() / 2;
    const QRect titleRect(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(title()) + 2 * gap,
                          metrics.height());
    painter.fillRect(titleRect, palette().window());
    style()->drawItemText(&painter, titleRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace zorvik
