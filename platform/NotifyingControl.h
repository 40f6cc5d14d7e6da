#pragma once

#include <functional>

#include "ControlNotification.h"

using NotificationSink = std::function<void(const ControlNotification&)>;

// Mixed into a custom control (alongside its QWidget base) so that the dialog that holds it
// receives its notifications. The dialog sets the sink when it builds or places the control.
class NotifyingControl {
public:
    virtual ~NotifyingControl() = default;

    void setNotificationSink(NotificationSink sink) { sink_ = std::move(sink); }

protected:
    // Sends a notification to the dialog; does nothing while no dialog listens.
    void notifyParent(const ControlNotification& notification) const
    {
        if (sink_) sink_(notification);
    }
    void notifyParent(int code) const { notifyParent(ControlNotification{code}); }

private:
    NotificationSink sink_;
};
