#pragma once

#include <array>

#include "platform/DialogTemplate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvik {

class CColorListCtrl;
class CPictureButton;
class CheckTreeCombo;

// The controls of each dialog, as its template binds them; the template gives each one's id,
// place and style.

struct AboutDialogUi {
    QLabel* icon;  // the application's icon, which the About box sets
    QLabel* version;  // 1037
    QPushButton* ok;
};

struct MainDialogUi {
    QLineEdit* requiredValue;
    QPushButton* keypad;
    QPushButton* calculate;
    // In the order of kNetTypeButtons (app/mainwindow/MainDialogControls.h).
    std::array<CPictureButton*, 6> netTypes;
    // R1, R2 and R3.
    std::array<QComboBox*, 3> series;
    std::array<CheckTreeCombo*, 3> values;
    QCheckBox* sameAsR1ForR2;
    QCheckBox* sameAsR1ForR3;
    CColorListCtrl* results;
    // The details of the selected result; R1, R2 and R3 where there are three.
    std::array<QLabel*, 3> resistors;
    std::array<QLabel*, 3> tolerances;
    QLabel* error;
    QLabel* netType;
    QLabel* netTolerance;
    QPushButton* four;  // opens the Networks of four window
    QPushButton* board;  // opens the Board window
    QPushButton* divider;  // opens the Dividers window
    QPushButton* about;
    QPushButton* quit;
};

struct KeypadDialogUi {
    QPushButton* ok;
    // The keys that append the text they show: 1 to 9, 0, 000, K, M, G and 00.
    std::array<QPushButton*, 15> appendingKeys;
    QPushButton* decimalSeparator;
    QPushButton* clearLast;  // CL
    QPushButton* clearAll;  // CLR
};

struct ProgressDialogUi {
    QPushButton* cancel;
    QLabel* status;  // 1038
};

// The program's dialog templates, by resource id.
const DialogTemplate<AboutDialogUi>& AboutDialogTemplate();  // 100
const DialogTemplate<MainDialogUi>& MainDialogTemplate();  // 102
const DialogTemplate<KeypadDialogUi>& KeypadDialogTemplate();  // 141
const DialogTemplate<ProgressDialogUi>& ProgressDialogTemplate();  // 150

}  // namespace zorvik
