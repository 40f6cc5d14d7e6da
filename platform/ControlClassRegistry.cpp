/*
 * Keeps control factories in one hash by class name; a class must be registered before a dialog
 * asks for it.
 */
#include "ControlClassRegistry.h"

#include <QHash>

#include "DialogTemplate.h"

namespace {
QHash<QString, ControlFactory>& registeredClasses()
{
    // Built on first use, so registration does not depend on static initialisation order.
    static QHash<QString, ControlFactory> classes;
    return classes;
}
}  // namespace

void RegisterControlClass(const QString& className, ControlFactory factory)
{
    registeredClasses().insert(className, std::move(factory));
}

QWidget* CreateRegisteredControl(const ControlTemplate& control, QWidget* parent)
{
    const auto found = registeredClasses().constFind(control.className);
    return found == registeredClasses().constEnd() ? nullptr : (*found)(control, parent);
}
