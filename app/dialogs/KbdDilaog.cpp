/*
 * Turns key clicks into edits of a private text, seeded from the field at construction, and pushes
 * the whole text back after each click. The field is not read again, so anything else that changes
 * it is overwritten by the next key or by OK.
 */
#include "app/dialogs/KbdDilaog.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/dialogs/SystemDecimalSeparator.h"

namespace zorvik {

CKbdDilaog::CKbdDilaog(QLineEdit* target, QWidget* parent)
    : TemplateDialog(KeypadDialogTemplate(), parent)
    , target_(target)
    , workingText_(target ? target->text() : QString())
{
    ConnectKeys();
}

void CKbdDilaog::ConnectKeys()
{
    // The caption is read at click time, so what the button shows is what gets appended.
    for (QPushButton* key : ui_.appendingKeys)
        connect(key, &QPushButton::clicked, this, [this, key] { OnAppend(key->text()); });
    connect(ui_.decimalSeparator, &QPushButton::clicked, this, &CKbdDilaog::OnDecimalSeparator);
    connect(ui_.clearLast, &QPushButton::clicked, this, &CKbdDilaog::OnClearLast);
    connect(ui_.clearAll, &QPushButton::clicked, this, &CKbdDilaog::OnClearAll);
}

void CKbdDilaog::paintEvent(QPaintEvent* event)
{
    TemplateDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline extends one pixel past the rectangle's width and height; without the
    // shrink, the right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool CKbdDilaog::OnInitDialog()
{
    // The pad hangs from the field's bottom-left corner, wherever that puts it on the screen.
    if (target_) move(target_->mapToGlobal(QPoint(0, target_->height())));
    decimalSeparator_ = SystemDecimalSeparator();
    return true;
}

void CKbdDilaog::OnAppend(const QString& text)
{
    workingText_ += text;
    WriteTarget();
}

void CKbdDilaog::OnDecimalSeparator()
{
    OnAppend(QString(QChar::fromLatin1(decimalSeparator_)));
}

// Repeated presses turn "12" into "1" and then leave "1" in place.
void CKbdDilaog::OnClearLast()
{
    // CL never empties the field; a one-character text goes only with CLR.
    if (workingText_.size() >= 2) workingText_.chop(1);
    WriteTarget();
}

void CKbdDilaog::OnClearAll()
{
    workingText_.clear();
    WriteTarget();
}

void CKbdDilaog::OnOK()
{
    WriteTarget();
    Dialog::OnOK();
}

void CKbdDilaog::WriteTarget()
{
    // The guarded pointer turns null if the field is destroyed, after which keys change only the
    // copy.
    if (target_) target_->setText(workingText_);
}

}  // namespace zorvik
