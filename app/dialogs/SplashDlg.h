#pragma once

#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"

class QWidget;

namespace zorvik {

// The progress window (template 150): a modeless "Loading" window with a status line that the
// Calculate command rewrites step by step. Use it through ProgressWindow.h.
class CSplashDlg : public TemplateDialog<ProgressDialogUi> {
public:
    explicit CSplashDlg(QWidget* parent = nullptr);

    void SetStatus(const QString& text);

protected:
    bool OnInitDialog() override;
    // A calculation cannot be stopped, so its "Cancel" button, Escape, Enter and the close box
    // leave the window as it is; only CloseProgressWindow ends it.
    void OnOK() override { }
    void OnCancel() override { }
};

}  // namespace zorvik
