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

// Paints `window` and its children at once, for a window that must show new texts while the
// user-interface thread is busy and does not return to its event loop (the progress window
// during a calculation).
//
// Trade-off: a newly shown window is only drawn on screen after the window system has mapped
// and exposed it, which arrives as events. So this also runs the pending non-input events of
// the application (expose, paint, timers, queued calls) — not just this window's. User input
// stays queued until the event loop runs again, so the user cannot act during the wait, but
// queued calls and timers of other objects can run here. A window they destroy is not painted.
void RepaintNow(QWidget* window);

}  // namespace zorvik
