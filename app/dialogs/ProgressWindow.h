#pragma once

class QString;
class QWidget;

namespace zorvik {

class CSplashDlg;

// The one progress window of the process. Each ShowProgressWindow makes a new window (status
// "Init"); the setters and CloseProgressWindow act on the current one and do nothing while
// there is none, so a calculation runs on without the window when it is missing.
//
// Every change is painted at once (RepaintNow): a calculation runs them outside the event loop,
// as WorkerWait.h explains.

// Closes a progress window still open, then shows a new one centred over `parent`.
void ShowProgressWindow(QWidget* parent);
// The window's title ("Loading" when shown).
void SetProgressCaption(const QString& text);
// The status line ("Init" when shown).
void SetProgressStatus(const QString& text);
// Destroys the current window and repaints the window it was shown over.
void CloseProgressWindow();
// The current progress window, or nullptr.
CSplashDlg* CurrentProgressWindow();

}  // namespace zorvik
