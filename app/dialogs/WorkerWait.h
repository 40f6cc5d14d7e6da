#pragma once

#include <QElapsedTimer>

#include <atomic>

class QWidget;

namespace zorvik {

// How the user-interface thread waits for a calculation's worker thread.
//
// The worker reads the calculator and its candidate lists, which the main window's handlers
// also change, so nothing the user does may reach those handlers until the worker is done. So
// the user-interface thread stays out of its event loop for the whole run: user input stays
// queued and is handled only after the wait. The windows must
// still show the progress, so every 100 ms the wait paints the progress window (or, without
// one, the main window) with RepaintNow, which also runs the pending non-input events (expose,
// paint, timers, queued calls). The progress window's setters paint the same way, as they too
// run outside the event loop.

// True from just before a calculation's worker starts until the worker has finished. The worker
// clears it with release order and the user-interface thread reads it with acquire order, so
// the results are complete and visible once it reads false. The only datum both threads share.
extern std::atomic<bool> g_calcRunning;

// The user-interface thread's side: made just before the worker starts, it sets g_calcRunning
// and starts the clock of the elapsed-time notice.
class WorkerWait {
public:
    WorkerWait();
    WorkerWait(const WorkerWait&) = delete;
    WorkerWait& operator=(const WorkerWait&) = delete;

    // Returns once the worker has called WorkerFinished, painting in steps of 100 ms the current
    // progress window, or `window` while there is none.
    void UntilWorkerFinished(QWidget* window) const;
    // Milliseconds since the wait was made.
    qint64 ElapsedMs() const { return clock_.elapsed(); }

private:
    QElapsedTimer clock_;
};

// The worker's side: its last act, after everything it writes for the user-interface thread.
void WorkerFinished();

}  // namespace zorvik
