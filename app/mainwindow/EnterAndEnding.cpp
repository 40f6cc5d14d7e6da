// What Enter does in the main window, and how the window (and with it the program) ends.
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/MsgBox.h"
#include "app/divider/DividerDialog.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "controls/CPictureButton.h"

namespace zorvik {

void CZorvikDlg::OnOK()
{
    // Enter never ends the window: the user's inputs and results would go with it. In the
    // Required field it asks for the calculation the field is filled in for.
    if (calculating_) return;
    QWidget* focused = focusWidget();
    if (focused == ui_.requiredValue) {
        if (ui_.calculate->isEnabled()) ui_.calculate->click();
        return;
    }
    for (CPictureButton* button : ui_.netTypes)
        if (button == focused) button->click();
}

void CZorvikDlg::OnCancel()
{
    if (calculating_ || !MayEnd()) return;
    SaveSession();
    TemplateDialog::OnCancel();
}

bool CZorvikDlg::MayEnd()
{
    if (!dividerWindow_ || !dividerWindow_->HoldsResults()) return true;
    return AskToConfirm(this, QStringLiteral("Close Zorvik? The divider results will be lost."),
                        QStringLiteral("Zorvik"), QStringLiteral("Close"));
}

}  // namespace zorvik
