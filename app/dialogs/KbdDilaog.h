#pragma once

#include <QPointer>
#include <QString>

#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"

class QLineEdit;
class QWidget;

namespace zorvik {

// The value keypad (template 141): a frameless pad that composes the required value. It edits
// a copy of the target's text and writes the whole copy back into the target after every key,
// so the target's textChanged follows each key. It validates nothing.
class CKbdDilaog : public TemplateDialog<KeypadDialogUi> {
public:
    // `target` is not owned; nullptr makes a keypad that edits only its own copy.
    CKbdDilaog(QLineEdit* target, QWidget* parent = nullptr);

    const QString& WorkingText() const { return workingText_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // A window without a frame would melt into the window behind it (the keypad opens over the
    // main window's own background), so it gets a thin line round its edge.
    void paintEvent(QPaintEvent* event) override;

private:
    void ConnectKeys();
    void OnAppend(const QString& text);
    void OnDecimalSeparator();
    void OnClearLast();
    void OnClearAll();
    void WriteTarget();

    QPointer<QLineEdit> target_;
    QString workingText_;
    char decimalSeparator_ = '.';
};

}  // namespace zorvik
