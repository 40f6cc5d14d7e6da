#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"

class QAbstractButton;
class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QResizeEvent;
class QWidget;

namespace zorvik {

class SystemMenu;

// Ids of the OK and Cancel buttons, which are also the results of exec(): a push button with
// one of these ids calls OnOK or OnCancel when clicked.
namespace DialogCommand {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace DialogCommand

// A dialog built from a dialog template: every control sits at its template position (dialog
// units turned into pixels with the dialog font). Subclasses derive from TemplateDialog, which
// binds the controls to the members of a Ui struct, connect their reactions in one wiring
// function and may override OnInitDialog, which runs once, after the controls exist and before
// the dialog is first shown.
//
// Keyboard and closing:
//   Enter clicks the focused push button; else the template's default push button (nothing
//   when it is disabled); else it calls OnOK.
//   Escape, the close box and close() call OnCancel.
// A dialog opens centred over its parent, or over the screen without one (QDialog's own
// placement, which DialogStyle::kCentred asks for); a dialog that moves itself in OnInitDialog
// stays where it put itself.
class Dialog : public QDialog {
    Q_OBJECT
public:
    // Template rectangle of a control of this dialog in pixels, relative to the dialog; for a
    // drop-down combo box the height is that of its dropped-down list, as the template gives
    // it. Empty for a widget that is not one of the dialog's controls.
    QRect TemplateRect(const QWidget* control) const;

    // The dialog's own system menu (SystemMenu.h), or nullptr for a dialog without a caption.
    SystemMenu* WindowMenu() const { return systemMenu_; }

    const DialogUnits& Units() const { return units_; }

protected:
    Dialog(const DialogFrame& frame, QWidget* parent);

    // Makes one control of the template at its place, with its caption and styles (with `create`
    // when its class is not the kind's standard one) and returns it; nullptr for a Custom control
    // without `create`.
    QWidget* AddControl(const ControlTemplate& control, QWidget* (*create)(QWidget* parent));
    // Sets the tab order once all controls are added.
    void FinishControls();

    virtual bool OnInitDialog() { return true; }
    // The dialog's OK and Cancel actions (see the keyboard rules above).
    virtual void OnOK() { done(DialogCommand::kOk); }
    virtual void OnCancel() { done(DialogCommand::kCancel); }
    // A command chosen in the system menu. The default closes the dialog for
    // SystemCommand::kClose and ignores every other command.
    virtual void OnSysCommand(unsigned commandId);

    void setVisible(bool visible) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct PlacedControl {
        QPointer<QWidget> widget;
        QRect templateRect;
        QRect placedRect;  // where it was put for the template's size of the dialog
        ControlStyles style;
        bool tabStop;
        bool pushButton;
    };

    // Moves and stretches the controls for the dialog's present size (ControlStyle::kFollows...).
    void FollowSize();

    void FocusFirstTabStop();
    void PressEnter();

    DialogUnits units_;
    QSize templateSize_;  // in pixels
    std::vector<PlacedControl> controls_;  // template order, which is the tab order
    QPointer<QAbstractButton> defaultButton_;
    SystemMenu* systemMenu_ = nullptr;  // a child object of the dialog
    bool initialised_ = false;
};

// A dialog whose controls fill the members of `Ui` as its template binds them.
template <class Ui> class TemplateDialog : public Dialog {
public:
    // The dialog's controls; tests reach them here.
    const Ui& Controls() const { return ui_; }

protected:
    explicit TemplateDialog(const DialogTemplate<Ui>& dialogTemplate, QWidget* parent = nullptr)
        : Dialog(dialogTemplate, parent)
    {
        for (const ControlRow<Ui>& row : dialogTemplate.controls) {
            QWidget* control = AddControl(row, row.member.create);
            if (control && row.member.assign) row.member.assign(ui_, control);
        }
        FinishControls();
    }

    Ui ui_{};
};

}  // namespace zorvik
