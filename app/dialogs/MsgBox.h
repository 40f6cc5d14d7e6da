#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

namespace zorvik {

// Shows a modal message box with `text`, window title `caption`, `icon` and an OK button, and
// returns when it closes: QMessageBox::Ok, also when it was closed by its close box, by Escape
// or by PostCloseRequest. With no owner it is modal for the application. While it is up, a busy
// cursor shows over the owner's window only (BusyCursorConfinedTo).
QMessageBox::StandardButton ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                           QMessageBox::Icon icon);

// Asks `question` in a modal box with a warning icon and the buttons `confirmText` and Cancel;
// true only when the user pressed `confirmText`. Enter presses Cancel unless the focus was moved;
// Escape and the close box cancel.
bool AskToConfirm(QWidget* owner, const QString& question, const QString& caption, const QString& confirmText);

// The answers to AskToSaveChanges.
enum class SaveChoice { kSave, kDiscard, kCancel };

// Asks `question`, with `detail` below it, in a modal box with a warning icon and the buttons
// Save (only when `canSave`), Discard and Cancel. Enter presses Save, or Cancel when there is no
// Save; Escape and the close box cancel.
SaveChoice AskToSaveChanges(QWidget* owner, const QString& question, const QString& detail, const QString& caption,
                            bool canSave);

// A visible top-level window of this process whose title is exactly `title` (message boxes
// included), or nullptr. With several, the first Qt lists.
QWidget* FindTopLevelWindow(const QString& title);

// Asks `window` to close once control returns to the event loop; a message box with only an OK
// button closes as if OK had been pressed. Safe when the window is destroyed before the request
// is handled, and with a null window.
void PostCloseRequest(QWidget* window);

// The timed notice: a hidden child window of the main dialog that shows a standard message box
// and closes it by itself after a delay. One instance lives as a member of the main dialog.
class CMsgBox {
public:
    // Title of the hidden window; no message box ever carries it.
    static const QString kWindowTitle;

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

    // Shows a modal message box with `text`, window title `caption` and `icon`, owned by the
    // main dialog, and returns when it has closed. With `autoClose` the box is closed by itself
    // `delayMs` milliseconds after the call unless the user closed it first. Before Create the
    // box has no owner and only the user closes it.
    void ShowTimed(const QString& text, const QString& caption, QMessageBox::Icon icon, bool autoClose, int delayMs);

private:
    // The auto-close timer expired: closes the top-level window titled as the last caption, if
    // there is one.
    void CloseTimedBox();

    QPointer<QWidget> window_;
    // A child of the hidden window, whose expiry calls into this object. The window can outlive
    // this object (the main dialog destroys its child windows after its members), so the
    // destructor deletes the timer with it; the window's end deletes it too.
    QPointer<QTimer> autoClose_;
    QString captionToClose_;
    bool created_ = false;
};

}  // namespace zorvik
