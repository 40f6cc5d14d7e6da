#pragma once

#include "NotifyingControl.h"

class QObject;
class QWidget;

// Sends the notifications of `control` to `sink`:
//   a NotifyingControl sends its own (and nothing else is wired, so nothing arrives twice);
//   a QAbstractButton sends kClicked after each click (a check box has toggled by then);
//   a QLineEdit sends kEditChanged on every text change, also one made by setText;
//   a QComboBox sends kComboSelectionChanged when the user selects another item, not when the
//   program does.
// `context` owns the connections: they end when it is destroyed or DisconnectNotifications runs.
void ConnectNotifications(QWidget* control, QObject* context, NotificationSink sink);
void DisconnectNotifications(QWidget* control, QObject* context);
