#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "platform/BusyCursor.h"

namespace zorvik {

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    if (style & MessageBoxStyle::kIconError)
        box.setIcon(QMessageBox::Critical);
    else if (style & MessageBoxStyle::kIconInformation)
        box.setIcon(QMessageBox::Information);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    // A box with only OK closes by its close box, by Escape and by a close request, as OK.
    box.setEscapeButton(ok);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // A box may come while the owner is busy; the pointer over the box is the normal one.
    const BusyCursorConfinedTo busyOnlyOverOwner(owner ? owner->window() : nullptr);
    box.exec();
    return MessageBoxResult::kOk;
}

bool AskToConfirm(QWidget* owner, const QString& question, const QString& caption, const QString& confirmText)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(question);
    box.setIcon(QMessageBox::Warning);
    QPushButton* confirm = box.addButton(confirmText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // What would be lost goes only by a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    const BusyCursorConfinedTo busyOnlyOverOwner(owner ? owner->window() : nullptr);
    box.exec();
    return box.clickedButton() == confirm;
}

}  // namespace zorvik
