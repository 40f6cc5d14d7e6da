#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace zorvik {

class WindowTimers;

// The timed notice: a hidden child window of the main dialog that shows a standard message box
// and closes it by itself after a delay. One instance lives as a member of the main dialog.
class CMsgBox {
public:
    // Title of the hidden window; no message box ever carries it.
    static const QString kWindowTitle;
    static constexpr unsigned kAutoCloseTimer = 100;

    CMsgBox() = default;
    ~CMsgBox();
    CMsgBox(const CMsgBox&) = delete;
    CMsgBox& operator=(const CMsgBox&) = delete;

    // Makes the hidden child window of `parent` on the first call; later calls do nothing.
    void Create(QWidget* parent);
    bool IsCreated() const { return created_; }
    // The hidden window, or nullptr before Create (and after its parent is destroyed).
    QWidget* Window() const { return window_; }
    // True while the auto-close timer of the last ShowTimed is pending.
    bool IsAutoCloseTimerActive() const;

    // Shows a modal message box with `text`, window title `caption` and the icon of `style`
    // (MessageBoxStyle), owned by the main dialog, and returns when it has closed. With
    // `autoClose` the box is closed by itself `delayMs` milliseconds after the call unless the
    // user closed it first. Before Create the box has no owner and only the user closes it.
    void ShowTimed(const QString& text, const QString& caption, unsigned style, bool autoClose, int delayMs);

    // A timer of the hidden window expired: closes the top-level window titled as the last
    // caption, if there is one, and stops the auto-close timer.
    void OnTimer(unsigned timerId);

private:
    QPointer<QWidget> window_;
    // A child of the hidden window, whose callback calls into this object. The window can
    // outlive this object (the main dialog destroys its child windows after its members), so
    // the destructor deletes the timers with it; the window's end deletes them too.
    QPointer<WindowTimers> timers_;
    QString captionToClose_;
    bool created_ = false;
};

}  // namespace zorvik
