/*
 * Registers a factory for each of two class names, which builds the matching widget under the
 * given parent; neither factory reads its template argument.
 */
#include "ControlKits.h"

#include "CColorListCtrl.h"
#include "CPictureButton.h"
#include "ControlClassRegistry.h"

void RegisterControlKits()
{
    RegisterControlClass(QStringLiteral("CPictureButton"),
                         [](const ControlTemplate&, QWidget* parent) { return new CPictureButton(parent); });
    RegisterControlClass(QStringLiteral("CColorListCtrl"),
                         [](const ControlTemplate&, QWidget* parent) { return new CColorListCtrl(parent); });
}
