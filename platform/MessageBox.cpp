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

}  // namespace zorvik
