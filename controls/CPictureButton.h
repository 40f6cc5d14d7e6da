#pragma once

#include <QAbstractButton>
#include <QColor>

#include "controls/TransparentPicture.h"

namespace zorvik {

// A flat check button that shows one picture. A click or the space bar toggles the checked
// state and repaints the button before QAbstractButton emits clicked, so a handler that reads
// isChecked sees the state that is on screen.
// Checked, the button sits sunken on a highlight tint; under the mouse it shows a raised
// frame; with the keyboard focus, a dotted frame inside the border, whether checked or not.
class CPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CPictureButton(QWidget* parent = nullptr);

    // The button's only picture; its pixels of exactly `transparent` colour are see-through.
    void SetBitmaps(const QPixmap& picture, QColor transparent = QColor(255, 0, 255));

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPicture(QPainter& painter, bool sunken) const;
    void DrawFocusMark(QPainter& painter) const;

    TransparentPicture picture_;
};

}  // namespace zorvik
