#pragma once

#include <QString>

#include <functional>

class QWidget;
struct ControlTemplate;

// Makes the custom controls of dialog templates by class name, as a windowing system makes a
// control from its registered window class. The control kits register their classes once at
// start-up (RegisterControlKits in controls/); Dialog asks here for every ControlKind::Custom.
using ControlFactory = std::function<QWidget*(const ControlTemplate&, QWidget* parent)>;

void RegisterControlClass(const QString& className, ControlFactory factory);
// A new control of that class, or nullptr when the class is unknown.
QWidget* CreateRegisteredControl(const ControlTemplate& control, QWidget* parent);
