#include "app/dialogs/MsgBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "app/dialogs/BusyCursor.h"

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

QMessageBox::StandardButton ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                           QMessageBox::Icon icon)
{
    QMessageBox box(owner);
    SetUpBox(box, owner, text, caption, icon);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    // A box with only OK closes by its close box, by Escape and by a close request, as OK.
    box.setEscapeButton(ok);
    RunBox(box, owner);
    return QMessageBox::Ok;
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

SaveChoice AskToSaveChanges(QWidget* owner, const QString& question, const QString& detail, const QString& caption,
                            bool canSave)
{
    QMessageBox box(owner);
    SetUpBox(box, owner, question, caption, QMessageBox::Warning);
    box.setInformativeText(detail);
    QPushButton* save = canSave ? box.addButton(QMessageBox::Save) : nullptr;
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Without a way to save, the work goes only by a deliberate choice.
    box.setDefaultButton(save ? save : cancel);
    box.setEscapeButton(cancel);
    RunBox(box, owner);
    if (save && box.clickedButton() == save) return SaveChoice::kSave;
    return box.clickedButton() == discard ? SaveChoice::kDiscard : SaveChoice::kCancel;
}

QWidget* FindTopLevelWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) return window;
    }
    return nullptr;
}

void PostCloseRequest(QWidget* window)
{
    if (!window) return;
    // The window as context object drops the request if it is destroyed first.
    QTimer::singleShot(0, window, [window] { window->close(); });
}

const QString CMsgBox::kWindowTitle = QStringLiteral("{62BAB41D-B6BB-402C-89EF-5B86830DF68C}");

void CMsgBox::Create(QWidget* parent)
{
    if (created_) return;
    created_ = true;
    window_ = new QWidget(parent);
    window_->setWindowTitle(kWindowTitle);
    window_->setGeometry(0, 0, 0, 0);
    window_->hide();
    autoClose_ = new QTimer(window_);
    autoClose_->setSingleShot(true);
    // Precise: Qt's default coarse timers may fire up to 5 % early, and a notice promised to stay
    // for its delay must not go sooner.
    autoClose_->setTimerType(Qt::PreciseTimer);
    QObject::connect(autoClose_, &QTimer::timeout, autoClose_, [this] { CloseTimedBox(); });
}

CMsgBox::~CMsgBox()
{
    delete autoClose_;
}

bool CMsgBox::IsAutoCloseTimerActive() const
{
    return autoClose_ && autoClose_->isActive();
}

void CMsgBox::ShowTimed(const QString& text, const QString& caption, QMessageBox::Icon icon, bool autoClose,
                        int delayMs)
{
    captionToClose_ = caption;
    if (autoClose && autoClose_) autoClose_->start(delayMs);
    ShowMessageBox(window_ ? window_->window() : nullptr, text, caption, icon);
}

void CMsgBox::CloseTimedBox()
{
    // The box is found by its title because ShowMessageBox runs its own modal loop and hands out
    // no handle; a box the user already closed is simply not found.
    PostCloseRequest(FindTopLevelWindow(captionToClose_));
}

}  // namespace zorvik
