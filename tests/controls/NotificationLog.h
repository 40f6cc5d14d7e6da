#pragma once

#include <QList>

#include <vector>

#include "ControlNotification.h"
#include "NotifyingControl.h"

// Records what a control tells its dialog, in order.
class NotificationLog {
public:
    explicit NotificationLog(NotifyingControl& control)
    {
        control.setNotificationSink([this](const ControlNotification& notification) {
            entries.push_back(notification);
        });
    }

    QList<int> codes() const
    {
        QList<int> result;
        for (const ControlNotification& entry : entries) result.append(entry.code);
        return result;
    }
    qsizetype count(int code) const { return codes().count(code); }
    void clear() { entries.clear(); }

    std::vector<ControlNotification> entries;
};
