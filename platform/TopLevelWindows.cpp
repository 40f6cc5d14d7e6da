#include "platform/TopLevelWindows.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace zorvik {

QWidget* FindTopLevelWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) return window;
    }
    return nullptr;
}

void PostCloseRequest(QWidget* window)
{
    if (!window) return;
    // The window as context object drops the request if it is destroyed first.
    QTimer::singleShot(0, window, [window] { window->close(); });
}

}  // namespace zorvik
