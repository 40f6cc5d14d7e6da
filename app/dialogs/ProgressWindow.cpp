#include "app/dialogs/ProgressWindow.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/RepaintNow.h"
#include "app/dialogs/SplashDlg.h"

namespace zorvik {

namespace {
// A guarded pointer: the window is a child of the main dialog and goes with it should the
// dialog be destroyed first.
QPointer<CSplashDlg>& current()
{
    static QPointer<CSplashDlg> window;
    return window;
}
}  // namespace

void ShowProgressWindow(QWidget* parent)
{
    CloseProgressWindow();
    current() = new CSplashDlg(parent);
    current()->show();
    repaintNow(current());
}

void SetProgressCaption(const QString& text)
{
    if (!current()) return;
    current()->setWindowTitle(text);
    repaintNow(current());
}

void SetProgressStatus(const QString& text)
{
    if (!current()) return;
    current()->SetStatus(text);
    repaintNow(current());
}

void CloseProgressWindow()
{
    CSplashDlg* window = current();
    if (!window) return;
    QWidget* mainWindow = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    current() = nullptr;
    delete window;
    repaintNow(mainWindow);
}

CSplashDlg* CurrentProgressWindow() { return current(); }

}  // namespace zorvik
