#include "NotificationWiring.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <memory>

#include "NotifyingControl.h"

namespace {
// Qt reports a new current index the same way whether the user or the program chose it; only
// a user's choice is followed, at once, by activated. A change seen less than one event-loop
// turn before activated is therefore the user's; the flag is cleared on the next turn so that a
// change made by the program never counts for a later activation of the same item.
void connectUserSelection(QComboBox* comboBox, QObject* context, NotificationSink sink)
{
    auto indexJustChanged = std::make_shared<bool>(false);
    QObject::connect(comboBox, &QComboBox::currentIndexChanged, context, [comboBox, indexJustChanged] {
        *indexJustChanged = true;
        QTimer::singleShot(0, comboBox, [indexJustChanged] { *indexJustChanged = false; });
    });
    QObject::connect(comboBox, &QComboBox::activated, context, [indexJustChanged, sink = std::move(sink)] {
        if (!*indexJustChanged) return;
        *indexJustChanged = false;
        sink(ControlNotification{NotificationCode::kComboSelectionChanged});
    });
}
}  // namespace

void ConnectNotifications(QWidget* control, QObject* context, NotificationSink sink)
{
    if (auto* notifying = dynamic_cast<NotifyingControl*>(control)) {
        notifying->setNotificationSink(std::move(sink));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, context,
                         [sink = std::move(sink)] { sink(ControlNotification{NotificationCode::kClicked}); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(edit, &QLineEdit::textChanged, context,
                         [sink = std::move(sink)] { sink(ControlNotification{NotificationCode::kEditChanged}); });
    } else if (auto* comboBox = qobject_cast<QComboBox*>(control)) {
        connectUserSelection(comboBox, context, std::move(sink));
    }
}

void DisconnectNotifications(QWidget* control, QObject* context)
{
    if (!control) return;
    if (auto* notifying = dynamic_cast<NotifyingControl*>(control)) notifying->setNotificationSink(nullptr);
    QObject::disconnect(control, nullptr, context, nullptr);
}
