#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "ControlNotification.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"

class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QWidget;
class SystemMenu;

// Ids of the OK and Cancel buttons, which are also the results of DoModal.
namespace DialogCommand {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace DialogCommand

// A dialog built from a DialogTemplate: every control sits at its template position (dialog
// units turned into pixels with the dialog font) and is addressed by its numeric id.
// Subclasses list their reactions in one message map (calls of On in their constructor) and may
// override OnInitDialog, which runs once, after the controls exist and before the dialog is
// first shown.
//
// Keyboard and closing:
//   Enter clicks the focused push button; else the template's default push button (nothing
//   when it is disabled); else it acts as a click of DialogCommand::kOk.
//   Escape, the close box and close() act as a click of DialogCommand::kCancel.
//   A click of kOk or kCancel that the message map does not handle calls OnOK or OnCancel.
// A dialog opens centred over its parent, or over the screen without one (QDialog's own
// placement, which DialogStyle::kCentred asks for); a dialog that moves itself in OnInitDialog
// stays where it put itself.
class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~Dialog() override;

    // The control with this id, or nullptr.
    QWidget* control(int id) const;
    template <class T>
    T* controlAs(int id) const { return qobject_cast<T*>(control(id)); }

    // Text, enabled and check state by id (see ControlState.h for custom controls). Reading an
    // unknown id gives an empty text, false or 0; writing one does nothing.
    QString controlText(int id) const;
    void setControlText(int id, const QString& text);
    bool isControlEnabled(int id) const;
    void enableControl(int id, bool enabled);
    // 0 unchecked, 1 checked, 2 partly checked (check boxes and picture buttons).
    int checkState(int id) const;
    void setCheckState(int id, int state);

    // Template rectangle of a control in pixels, relative to the dialog; for a drop-down combo
    // box the height is that of its dropped-down list, as the template gives it. Empty for an
    // unknown id.
    QRect templateRect(int id) const;

    // Puts `replacement` in the place of control `id` (same id, geometry, tab position,
    // stacking, enabled and visible state), wires its notifications and destroys the old
    // control. Used by controls that are created in place of a placeholder. Returns false, and
    // leaves `replacement` alone, when there is no control `id`.
    bool replaceControl(int id, QWidget* replacement);

    // Runs the dialog modally; returns 1 (OK) or 2 (cancel), or what EndDialog was given.
    int DoModal();
    void EndDialog(int result);

    // Dispatches a control's notification through the message map. Controls built from the
    // template are wired to this already; tests may call it too.
    void Notify(int id, const ControlNotification& notification);

    // The dialog's own system menu (SystemMenu.h), or nullptr for a dialog without a caption.
    SystemMenu* systemMenu() const { return systemMenu_; }

    const DialogUnits& dialogUnits() const { return units_; }

protected:
    virtual bool OnInitDialog() { return true; }
    // The dialog's OK and Cancel actions (see the keyboard rules above).
    virtual void OnOK() { EndDialog(DialogCommand::kOk); }
    virtual void OnCancel() { EndDialog(DialogCommand::kCancel); }
    // A command chosen in the system menu. The default closes the dialog for
    // SystemCommand::kClose and ignores every other command.
    virtual void OnSysCommand(unsigned commandId);

    using Handler = std::function<void(const ControlNotification&)>;
    // Registers the reaction to notification `code` of control `id`; a second registration of
    // the same pair replaces the first.
    void On(int id, int code, Handler handler);

    void setVisible(bool visible) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PlacedControl {
        int id;
        ControlKind kind;
        QPointer<QWidget> widget;
        QRect templateRect;
        bool tabStop;
    };

    void buildControls(const DialogTemplate& dialogTemplate);
    void wireNotifications(const PlacedControl& placed);
    void applyTabOrder();
    void focusFirstTabStop();
    void pressEnter();
    const PlacedControl* find(int id) const;

    DialogUnits units_;
    std::vector<PlacedControl> controls_;  // template order, which is the tab order
    int defaultButtonId_ = 0;
    std::map<std::pair<int, int>, Handler> messageMap_;
    SystemMenu* systemMenu_ = nullptr;  // a child object of the dialog
    bool initialised_ = false;
    bool frameless_ = false;
};
