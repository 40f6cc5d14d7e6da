#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "ControlNotification.h"
#include "DialogTemplate.h"

class QWidget;

// A dialog built from a DialogTemplate: every control sits at its template position (dialog
// units turned into pixels with the dialog font) and is addressed by its numeric id.
// Subclasses list their reactions in one message map (see MessageMap below) and may override
// OnInitDialog, which runs once, after the controls exist and before the dialog is first shown.
class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~Dialog() override;

    // The control with this id, or nullptr.
    QWidget* control(int id) const;
    template <class T>
    T* controlAs(int id) const { return qobject_cast<T*>(control(id)); }

    QString controlText(int id) const;
    void setControlText(int id, const QString& text);
    bool isControlEnabled(int id) const;
    void enableControl(int id, bool enabled);
    // 0 unchecked, 1 checked, 2 partly checked (check boxes and picture buttons).
    int checkState(int id) const;
    void setCheckState(int id, int state);

    // Template rectangle of a control in pixels, relative to the dialog; for a drop-down combo
    // box the height is that of its dropped-down list, as the template gives it.
    QRect templateRect(int id) const;

    // Puts `replacement` in the place of control `id` (same id, geometry and tab position) and
    // destroys the old control. Used by controls that are created in place of a placeholder.
    void replaceControl(int id, QWidget* replacement);

    // Runs the dialog modally; returns 1 (OK) or 2 (cancel), or what EndDialog was given.
    int DoModal();
    void EndDialog(int result);

    // Dispatches a control's notification through the message map. Controls built from the
    // template are wired to this already; tests may call it too.
    void Notify(int id, const ControlNotification& notification);

protected:
    virtual bool OnInitDialog() { return true; }
    // The dialog's OK and Cancel actions (Enter with no button focused, Escape, close box).
    virtual void OnOK() { EndDialog(1); }
    virtual void OnCancel() { EndDialog(2); }

    using Handler = std::function<void(const ControlNotification&)>;
    // Registers the reaction to notification `code` of control `id`.
    void On(int id, int code, Handler handler);

    // ...
};
