#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "platform/BusyCursor.h"

namespace zorvik {

namespace {
// A box of `owner` (or of the application) with its title, text and icon; the caller adds the
// buttons.
void SetUpBox(QMessageBox& box, QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(icon);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
}

// Runs the box until it closes. A box may come while the owner is busy; the pointer over the box
// is the normal one.
void RunBox(QMessageBox& box, QWidget* owner)
{
    const BusyCursorConfinedTo busyOnlyOverOwner(owner ? owner->window() : nullptr);
    box.exec();
}
}  // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
    QMessageBox box(owner);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (style & MessageBoxStyle::kIconError)
        icon = QMessageBox::Critical;
    else if (style & MessageBoxStyle::kIconInformation)
        icon = QMessageBox::Information;
    SetUpBox(box, owner, text, caption, icon);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    // A box with only OK closes by its close box, by Escape and by a close request, as OK.
    box.setEscapeButton(ok);
    RunBox(box, owner);
    return MessageBoxResult::kOk;
}

bool AskToConfirm(QWidget* owner, const QString& question, const QString& caption, const QString& confirmText)
{
    QMessageBox box(owner);
    SetUpBox(box, owner, question, caption, QMessageBox::Warning);
    QPushButton* confirm = box.addButton(confirmText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // What would be lost goes only by a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    RunBox(box, owner);
    return box.clickedButton() == confirm;
}

}  // namespace zorvik
