#include "app/dialogs/MsgBox.h"

#include <QWidget>

#include "platform/MessageBox.h"
#include "platform/TopLevelWindows.h"
#include "platform/WindowTimers.h"

namespace zorvik {

const QString CMsgBox::kWindowTitle = QStringLiteral("{62BAB41D-B6BB-402C-89EF-5B86830DF68C}");

void CMsgBox::Create(QWidget* parent)
{
    if (created_) return;
    created_ = true;
    window_ = new QWidget(parent);
    window_->setWindowTitle(kWindowTitle);
    window_->setGeometry(0, 0, 0, 0);
    window_->hide();
    timers_ = new WindowTimers(window_, [this](unsigned timerId) { OnTimer(timerId); });
}

CMsgBox::~CMsgBox()
{
    delete timers_;
}

bool CMsgBox::IsAutoCloseTimerActive() const
{
    return timers_ && timers_->IsActive(kAutoCloseTimer);
}

void CMsgBox::ShowTimed(const QString& text, const QString& caption, unsigned style, bool autoClose, int delayMs)
{
    captionToClose_ = caption;
    if (autoClose && timers_) timers_->Start(kAutoCloseTimer, delayMs);
    ShowMessageBox(window_ ? window_->window() : nullptr, text, caption, style);
}

void CMsgBox::OnTimer(unsigned /*timerId*/)
{
    // The box is found by its title because the platform's message box runs its own modal loop
    // and hands out no handle; a box the user already closed is simply not found.
    PostCloseRequest(FindTopLevelWindow(captionToClose_));
    if (timers_) timers_->Stop(kAutoCloseTimer);
}

}  // namespace zorvik
