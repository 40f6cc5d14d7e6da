#include "app/dialogs/BusyCursor.h"

#include <QGuiApplication>
#include <QWidget>

namespace zorvik {

namespace {
// Live BusyCursor objects. Qt's override-cursor stack nests on its own; the count answers
// IsActive without guessing who pushed what onto that stack.
int liveCount = 0;
}  // namespace

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++liveCount;
}

BusyCursor::~BusyCursor()
{
    --liveCount;
    QGuiApplication::restoreOverrideCursor();
}

bool BusyCursor::IsActive()
{
    return liveCount > 0;
}

void BusyCursor::Reapply()
{
    if (IsActive()) QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
}

BusyCursorConfinedTo::BusyCursorConfinedTo(QWidget* window)
    : window_(window)
    , lifted_(liveCount)
{
    if (lifted_ == 0) return;
    // The application-wide cursor covers every window; a window's own cursor only that window.
    for (int n = 0; n < lifted_; ++n) QGuiApplication::restoreOverrideCursor();
    if (!window_) return;
    windowHadCursor_ = window_->testAttribute(Qt::WA_SetCursor);
    windowCursor_ = window_->cursor();
    window_->setCursor(Qt::WaitCursor);
}

BusyCursorConfinedTo::~BusyCursorConfinedTo()
{
    if (lifted_ == 0) return;
    if (window_) {
        if (windowHadCursor_)
            window_->setCursor(windowCursor_);
        else
            window_->unsetCursor();
    }
    for (int n = 0; n < lifted_; ++n) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace zorvik
