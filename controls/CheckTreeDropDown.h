#pragma once

#include <QFrame>

class QTreeWidget;

namespace zorvik {

// The drop-down window of CheckTreeCombo: a pop-up frame around the tree. It turns the keys
// that end a drop-down into accept and cancel requests and reports when it disappears for any
// other reason (a click outside); the combo decides what each of them means.
class CheckTreeDropDown : public QFrame {
    Q_OBJECT
public:
    // `owner` is the combo the window drops down from; it also owns the window.
    explicit CheckTreeDropDown(QWidget* owner);

    QTreeWidget* Tree() const { return tree_; }

    // Shows the window below the owner, or above it when the screen has no room below, and
    // gives the tree the keyboard focus.
    void PopUp(QSize size);

signals:
    void acceptRequested();  // Enter, F4 or Alt+Up/Down
    void cancelRequested();  // Escape
    void hidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* owner_;
    QTreeWidget* tree_;
};

}  // namespace zorvik
