#pragma once

#include <QObject>

#include <functional>
#include <map>

class QTimerEvent;
class QWidget;

namespace zorvik {

// Numbered repeating timers on one window: starting id 100 again
// restarts timer 100 with the new interval, and each expiry calls the callback with the id.
// The timers stop when the window is destroyed.
class WindowTimers : public QObject {
public:
    using Callback = std::function<void(unsigned timerId)>;

    WindowTimers(QWidget* window, Callback onTimer);

    void Start(unsigned timerId, int intervalMs);
    // Returns false when no timer with that id runs.
    bool Stop(unsigned timerId);
    bool IsActive(unsigned timerId) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Callback onTimer_;
    std::map<unsigned, int> qtTimerIds_;  // our id -> QObject timer id
};

}  // namespace zorvik
