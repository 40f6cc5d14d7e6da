#pragma once

class QWidget;

namespace zorvik {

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
