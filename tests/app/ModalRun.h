#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zorvik {

// Modal runs (exec, message boxes) return only when their window closes, so a test acts on
// the window from inside the run. Call this just before starting the run: `action` gets the
// modal window once it is up and must close it; a window it leaves open (after a failed check,
// say) is closed here so that the test ends instead of hanging.
inline void WhenModalWindowOpens(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        action(modal);
        if (modal && modal->isVisible()) QTimer::singleShot(0, modal, [modal] { modal->close(); });
    });
}

}  // namespace zorvik
