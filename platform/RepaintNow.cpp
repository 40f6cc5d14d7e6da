#include "platform/RepaintNow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace zorvik {

void RepaintNow(QWidget* window)
{
    if (!window) return;
    const QPointer<QWidget> stillThere(window);
    // First let the window system map and expose the window; a paint before that is dropped.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // What ran meanwhile may have destroyed the window.
    if (stillThere) stillThere->repaint();
}

}  // namespace zorvik
