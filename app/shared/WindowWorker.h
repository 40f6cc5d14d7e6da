#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <stop_token>
#include <system_error>
#include <thread>

namespace zorvik {

// One background run at a time for a window. The work runs on a thread of its own with a stop
// token and touches no widget; what it returns, or why it failed, reaches the window's thread by
// a queued call, which Qt drops if the window is gone by then. The thread of a run is joined
// before the next one starts and when the worker goes, so the work must answer a stop within
// milliseconds. Declare the worker after what the work reads, so that it goes first.
template <class Outcome> class WindowWorker {
public:
    // What the window hears of a run: its outcome, or null and why (empty when the work stopped
    // without one).
    using Done = std::function<void(std::shared_ptr<const Outcome> outcome, const QString& failure)>;
    using Work = std::function<std::shared_ptr<const Outcome>(std::stop_token stop)>;

    // `outOfMemory` tells the user what to do when the work runs out of memory.
    WindowWorker(QObject& window, QString outOfMemory)
        : window_(window)
        , outOfMemory_(std::move(outOfMemory))
    {
    }
    ~WindowWorker()
    {
        stop_.request_stop();
        Join();
    }
    WindowWorker(const WindowWorker&) = delete;
    WindowWorker& operator=(const WindowWorker&) = delete;

    // Starts `work`, once the last run's thread has ended; `done` hears of it on the window's thread
    // unless Cancel or a later Start dropped the run first. A thread the system refuses is told
    // to `done` at once.
    void Start(Work work, Done done)
    {
        Join();
        stop_ = std::stop_source();
        const unsigned run = ++run_;
        const auto body = [this, run, work = std::move(work), done, stop = stop_.get_token()] {
            std::shared_ptr<const Outcome> outcome;
            QString failure;
            try {
                outcome = work(stop);
            } catch (const std::bad_alloc&) {
                failure = outOfMemory_;
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
            QMetaObject::invokeMethod(
                &window_,
                [this, run, done, outcome, failure] {
                    // A dropped run's thread is joined by the next Start: thread_ may be that one's.
                    if (run != run_) return;
                    Join();
                    done(outcome, failure);
                },
                Qt::QueuedConnection);
        };
        try {
            thread_ = std::thread(body);
        } catch (const std::system_error& error) {
            done(nullptr, QStringLiteral("Could not start the calculation: %1").arg(error.what()));
        }
    }

    // Asks the running work to stop and drops what it would still hand over.
    void Cancel()
    {
        stop_.request_stop();
        ++run_;
    }

    // Asks the running work to stop and still takes what it hands over: work that answers a stop
    // with what it has found so far.
    void Stop() { stop_.request_stop(); }

    // Whether the run last started was asked to stop, by Stop or Cancel.
    [[nodiscard]] bool StopRequested() const { return stop_.stop_requested(); }

private:
    void Join()
    {
        if (thread_.joinable()) thread_.join();
    }

    QObject& window_;
    const QString outOfMemory_;
    std::thread thread_;
    std::stop_source stop_;  // the running work's
    unsigned run_ = 0;  // counts the runs started and dropped: only the last one's outcome is taken
};

}  // namespace zorvik
