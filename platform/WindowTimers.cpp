#include "platform/WindowTimers.h"

#include <QTimerEvent>
#include <QWidget>

namespace zorvik {

WindowTimers::WindowTimers(QWidget* window, Callback onTimer)
    : QObject(window)
    , onTimer_(std::move(onTimer))
{
}

void WindowTimers::Start(unsigned timerId, int intervalMs)
{
    Stop(timerId);
    // Precise: Qt's default coarse timers may fire up to 5 % early, and a delay the user is
    // promised (a notice that stays two seconds) must not end sooner.
    qtTimerIds_[timerId] = startTimer(intervalMs, Qt::PreciseTimer);
}

bool WindowTimers::Stop(unsigned timerId)
{
    const auto found = qtTimerIds_.find(timerId);
    if (found == qtTimerIds_.end()) return false;
    killTimer(found->second);
    qtTimerIds_.erase(found);
    return true;
}

bool WindowTimers::IsActive(unsigned timerId) const
{
    return qtTimerIds_.count(timerId) != 0;
}

void WindowTimers::timerEvent(QTimerEvent* event)
{
    for (const auto& [timerId, qtTimerId] : qtTimerIds_) {
        if (qtTimerId == event->timerId()) {
            // Copy the id: the callback may stop or restart this very timer.
            const unsigned expired = timerId;
            onTimer_(expired);
            return;
        }
    }
}

}  // namespace zorvik
