#pragma once

#include <QAbstractButton>
#include <QColor>

#include "NotifyingControl.h"
#include "TransparentPicture.h"

// A flat check button that shows one picture. A click or the space bar toggles the checked
// state (1 checked, 0 unchecked) and repaints the button before the dialog receives the click
// (NotificationCode::kClicked), so a handler that reads the state sees it on screen too.
// Checked, the button sits sunken on a highlight tint; under the mouse it shows a raised
// frame; with the keyboard focus, a dotted frame inside the border, whether checked or not.
class CPictureButton : public QAbstractButton, public NotifyingControl {
    Q_OBJECT
public:
    explicit CPictureButton(QWidget* parent = nullptr);

    // The button's only picture; its pixels of exactly `transparent` colour are see-through.
    void SetBitmaps(const QPixmap& picture, QColor transparent = QColor(255, 0, 255));
    int GetCheck() const { return isChecked() ? 1 : 0; }
    void SetCheck(int check) { setChecked(check != 0); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPicture(QPainter& painter, bool sunken) const;
    void drawFocusMark(QPainter& painter) const;

    TransparentPicture picture_;
};
