#pragma once

// Controls by the ids the design gives them, for tests whose tables name controls so; the
// dialogs themselves reach their controls only through their Ui members, whose classes are
// all included here for the tests that use them.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "controls/CheckTreeCombo.h"
#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"
#include "tests/platform/ControlById.h"

namespace zorvik {

inline const DialogTemplate<AboutDialogUi>& TemplateOf(const AboutDialogUi&)
{
    return AboutDialogTemplate();
}
inline const DialogTemplate<MainDialogUi>& TemplateOf(const MainDialogUi&)
{
    return MainDialogTemplate();
}
inline const DialogTemplate<KeypadDialogUi>& TemplateOf(const KeypadDialogUi&)
{
    return KeypadDialogTemplate();
}
inline const DialogTemplate<ProgressDialogUi>& TemplateOf(const ProgressDialogUi&)
{
    return ProgressDialogTemplate();
}

// The control with this template id, or null when the id is not one of the dialog's bound
// controls or the control is not a `Control`.
template <class Control = QWidget, class Ui> Control* ControlOf(const TemplateDialog<Ui>& dialog, int id)
{
    return qobject_cast<Control*>(ControlById(TemplateOf(dialog.Controls()), dialog.Controls(), id));
}

// Whether the check box or picture button with this template id is ticked.
template <class Ui> bool IsChecked(const TemplateDialog<Ui>& dialog, int id)
{
    return ControlOf<QAbstractButton>(dialog, id)->isChecked();
}

}  // namespace zorvik
