#include "RepaintNow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

void repaintNow(QWidget* window)
{
    if (!window) return;
    // First let the window system map and expose the window; a paint before that is dropped.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window->repaint();
}
