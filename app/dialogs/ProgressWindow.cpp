#include "app/dialogs/ProgressWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/dialogs/SplashDlg.h"

namespace zorvik {

namespace {
// A guarded pointer: the window is a child of the main dialog and goes with it should the
// dialog be destroyed first.
QPointer<CSplashDlg>& Current()
{
    static QPointer<CSplashDlg> window;
    return window;
}
}  // namespace

void ShowProgressWindow(QWidget* parent)
{
    CloseProgressWindow();
    Current() = new CSplashDlg(parent);
    Current()->show();
    RepaintNow(Current());
}

void SetProgressCaption(const QString& text)
{
    if (!Current()) return;
    Current()->setWindowTitle(text);
    RepaintNow(Current());
}

void SetProgressStatus(const QString& text)
{
    if (!Current()) return;
    Current()->SetStatus(text);
    RepaintNow(Current());
}

void CloseProgressWindow()
{
    CSplashDlg* window = Current();
    if (!window) return;
    QWidget* mainWindow = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    Current() = nullptr;
    delete window;
    RepaintNow(mainWindow);
}

CSplashDlg* CurrentProgressWindow()
{
    return Current();
}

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
