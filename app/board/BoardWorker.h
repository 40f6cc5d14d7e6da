#pragma once

#include <QMetaObject>
#include <QString>

#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/boards/Consolidation.h"

namespace zorvik {

// Where a window's workers hand their outcome to it while it exists. A worker is never joined
// (the solver may not answer a stop for minutes), so it may end after the window is gone; the
// mutex keeps the window from going while a worker posts to it, and the window sets `window` to
// nullptr as it goes.
template <class Window> struct WorkerHandoff {
    explicit WorkerHandoff(Window* window)
        : window(window)
    {
    }
    std::mutex mutex;
    Window* window;
};

// A solve's failure, told to the user as its text.
class SolveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `solve` on a worker thread, which touches no widget: it hands what `solve` returns
// (std::shared_ptr<const Outcome>), or why it failed, to `done` on the window's thread by a
// queued call, which Qt drops if the window goes before it runs; neither when `solve` was
// stopped before it found anything (ConsolidationCancelled). `run` tells the window which of its
// runs answers. A thread that cannot be started is told to `done` at once.
template <class Outcome, class Window, class Solve>
void StartWorker(const std::shared_ptr<WorkerHandoff<Window>>& handoff, unsigned run, Solve solve,
                 void (Window::*done)(unsigned, std::shared_ptr<const Outcome>, const QString&))
{
    const auto work = [handoff, run, solve = std::move(solve), done] {
        std::shared_ptr<const Outcome> outcome;
        QString failure;
        try {
            outcome = solve();
        } catch (const ConsolidationCancelled&) {
            // stopped before it found a serving set: nothing to hand over
        } catch (const std::bad_alloc&) {
            failure = QStringLiteral("Not enough memory for this board; choose fewer candidates or no networks.");
        } catch (const std::exception& error) {
            failure = QString::fromStdString(error.what());  // a failure inside the solver: the worker must not throw
        }
        const std::lock_guard lock(handoff->mutex);
        if (Window* window = handoff->window) {
            QMetaObject::invokeMethod(
                window, [window, done, run, outcome, failure] { (window->*done)(run, outcome, failure); },
                Qt::QueuedConnection);
        }
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error& error) {
        (handoff->window->*done)(run, nullptr, QStringLiteral("Could not start the solver: %1").arg(error.what()));
    }
}

}  // namespace zorvik
