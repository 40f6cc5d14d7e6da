#pragma once

#include <QComboBox>

class QWheelEvent;

namespace zorvik {

// A drop-down list whose selection the mouse wheel changes only while it has the focus: a wheel
// turned to scroll past the dialog must not change a choice, which may rebuild other controls.
class FocusedWheelComboBox : public QComboBox {
public:
    explicit FocusedWheelComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace zorvik
