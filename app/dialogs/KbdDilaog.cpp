#include "KbdDilaog.h"

#include <QLineEdit>

#include "DecimalSeparator.h"
#include "DialogTemplates.h"

namespace {
namespace KeyId {
// Keys that append the text they show: 0 to 9, 00, 000, K, M and G.
constexpr int kAppendingKeys[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 17, 19, 20, 21};
constexpr int kDecimalSeparator = 18;
constexpr int kClearLast = 23;
constexpr int kClearAll = 24;
}  // namespace KeyId
}  // namespace

CKbdDilaog::CKbdDilaog(QLineEdit* target, QWidget* parent)
    : Dialog(KeypadDialogTemplate(), parent), target_(target), workingText_(target ? target->text() : QString())
{
    using NotificationCode::kClicked;
    for (const int id : KeyId::kAppendingKeys) On(id, kClicked, [this, id](const ControlNotification&) { OnAppend(controlText(id)); });
    On(KeyId::kDecimalSeparator, kClicked, [this](const ControlNotification&) { OnDecimalSeparator(); });
    On(KeyId::kClearLast, kClicked, [this](const ControlNotification&) { OnClearLast(); });
    On(KeyId::kClearAll, kClicked, [this](const ControlNotification&) { OnClearAll(); });
}

bool CKbdDilaog::OnInitDialog()
{
    // The pad hangs from the field's bottom-left corner, wherever that puts it on the screen.
    if (target_) move(target_->mapToGlobal(QPoint(0, target_->height())));
    decimalSeparator_ = userDecimalSeparator();
    return true;
}

void CKbdDilaog::OnAppend(const QString& text)
{
    workingText_ += text;
    WriteTarget();
}

void CKbdDilaog::OnDecimalSeparator() { OnAppend(QString(QChar::fromLatin1(decimalSeparator_))); }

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
    if (target_) target_->setText(workingText_);
}
