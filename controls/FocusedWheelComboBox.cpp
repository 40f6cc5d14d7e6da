/*
 * Ignores wheel events while unfocused, so Qt offers them to the parent widget.
 */
#include "controls/FocusedWheelComboBox.h"

#include <QWheelEvent>

namespace zorvik {

FocusedWheelComboBox::FocusedWheelComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // StrongFocus leaves out wheel focus; under WheelFocus, turning the wheel would itself focus
    // the box.
    setFocusPolicy(Qt::StrongFocus);
}

void FocusedWheelComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

}  // namespace zorvik
