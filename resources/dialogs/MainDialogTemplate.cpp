#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "controls/CheckTreeCombo.h"
#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

// Template 102: the main window. The group boxes come first so that they lie beneath the
// controls they frame and never catch their clicks; the other controls follow in tab order.
// Labels without an id carry no size in the design, so theirs run to the next control. The value
// trees are drop-down combo boxes: the template height is that of the dropped-down tree.
// A larger window gives its extra room to the results; the details follow the bottom edge and
// the buttons beside them the bottom-right corner.
const DialogTemplate<MainDialogUi>& MainDialogTemplate()
{
    using enum ControlStyle;
    using Ui = MainDialogUi;
    // One control a line, as the table is read.
    // clang-format off
    static const DialogTemplate<MainDialogUi> main{
        102,
        QStringLiteral("Zorvik"),
        QSize(558, 338),
        8,
        DialogStyle::kCaption | DialogStyle::kResizable,
        {
            {-1, ControlKind::GroupBox, QStringLiteral("Resistors"), QRect(7, 78, 481, 42)},
            {-1, ControlKind::GroupBox, QStringLiteral("Results"), QRect(7, 124, 544, 156), kTakesExtraWidth | kTakesExtraHeight},
            {-1, ControlKind::GroupBox, QStringLiteral("Details"), QRect(12, 279, 261, 52), kFollowsBottom},

            // Right-aligned against the field, so that a desktop font wider than the design's
            // grows the label to the left instead of cutting off its colon.
            {-1, ControlKind::Static, QStringLiteral("Required:"), QRect(2, 11, 41, 8), kRightAligned},
            {1000, ControlKind::Edit, QString(), QRect(44, 9, 70, 14), kGroupStart | kAutoHScroll, Bind<&Ui::requiredValue>()},
            {1039, ControlKind::PushButton, QStringLiteral("kb"), QRect(115, 9, 15, 14), kNone, Bind<&Ui::keypad>()},
            {1019, ControlKind::PushButton, QStringLiteral("Calculate"), QRect(134, 7, 56, 19), kDisabled, Bind<&Ui::calculate>()},

            {-1, ControlKind::Static, QStringLiteral("Select net types:"), QRect(223, 18, 72, 8)},
            {1026, ControlKind::Custom, QString(), QRect(297, 7, 60, 33), kGroupStart, BindAt<&Ui::netTypes, 0>()},
            {1028, ControlKind::Custom, QString(), QRect(360, 7, 60, 33), kNone, BindAt<&Ui::netTypes, 1>()},
            {1029, ControlKind::Custom, QString(), QRect(426, 7, 60, 35), kNone, BindAt<&Ui::netTypes, 2>()},
            {1027, ControlKind::Custom, QString(), QRect(491, 7, 60, 35), kNone, BindAt<&Ui::netTypes, 3>()},
            {1030, ControlKind::Custom, QString(), QRect(297, 44, 60, 33), kGroupStart, BindAt<&Ui::netTypes, 4>()},
            {1031, ControlKind::Custom, QString(), QRect(360, 44, 60, 33), kGroupStart, BindAt<&Ui::netTypes, 5>()},

            {-1, ControlKind::Static, QStringLiteral("R1"), QRect(17, 100, 11, 8), kRightAligned},
            {-1, ControlKind::Static, QStringLiteral("Series"), QRect(30, 89, 36, 8)},
            {1009, ControlKind::ComboBox, QString(), QRect(30, 98, 36, 43), kGroupStart, BindAt<&Ui::series, 0>()},
            {-1, ControlKind::Static, QStringLiteral("Values"), QRect(72, 89, 71, 8)},
            {1001, ControlKind::ComboBox, QString(), QRect(72, 98, 71, 236), kNone, BindAt<&Ui::values, 0>()},

            {-1, ControlKind::Static, QStringLiteral("R2"), QRect(148, 99, 11, 8), kRightAligned},
            {-1, ControlKind::Static, QStringLiteral("Series"), QRect(162, 89, 36, 8)},
            {1010, ControlKind::ComboBox, QString(), QRect(162, 98, 36, 45), kDisabled, BindAt<&Ui::series, 1>()},
            {-1, ControlKind::Static, QStringLiteral("Values"), QRect(205, 89, 71, 8)},
            {1002, ControlKind::ComboBox, QString(), QRect(205, 98, 71, 70), kDisabled, BindAt<&Ui::values, 1>()},
            {1036, ControlKind::CheckBox, QStringLiteral("= R1"), QRect(281, 99, 32, 10), kNone, Bind<&Ui::sameAsR1ForR2>()},

            {-1, ControlKind::Static, QStringLiteral("R3"), QRect(323, 99, 11, 8), kRightAligned},
            {-1, ControlKind::Static, QStringLiteral("Series"), QRect(335, 89, 36, 8)},
            {1011, ControlKind::ComboBox, QString(), QRect(335, 98, 36, 43), kDisabled, BindAt<&Ui::series, 2>()},
            {-1, ControlKind::Static, QStringLiteral("Values"), QRect(379, 89, 71, 8)},
            {1003, ControlKind::ComboBox, QString(), QRect(379, 98, 71, 70), kDisabled, BindAt<&Ui::values, 2>()},
            {1037, ControlKind::CheckBox, QStringLiteral("= R1"), QRect(455, 99, 32, 10), kNone, Bind<&Ui::sameAsR1ForR3>()},

            {1017, ControlKind::Custom, QString(), QRect(12, 136, 534, 140), kGroupStart | kTakesExtraWidth | kTakesExtraHeight, Bind<&Ui::results>()},

            {-1, ControlKind::Static, QStringLiteral("Tolerance"), QRect(93, 284, 40, 8), kFollowsBottom},
            {-1, ControlKind::Static, QStringLiteral("R1"), QRect(21, 292, 11, 8), kFollowsBottom},
            {1020, ControlKind::Static, QStringLiteral("R1"), QRect(33, 292, 44, 10), kSunken | kDisabled | kFollowsBottom, BindAt<&Ui::resistors, 0>()},
            {-1, ControlKind::Static, QStringLiteral("R2"), QRect(21, 306, 11, 8), kFollowsBottom},
            {1021, ControlKind::Static, QStringLiteral("R2"), QRect(33, 304, 44, 10), kSunken | kDisabled | kFollowsBottom, BindAt<&Ui::resistors, 1>()},
            {-1, ControlKind::Static, QStringLiteral("R3"), QRect(21, 319, 11, 8), kFollowsBottom},
            {1022, ControlKind::Static, QStringLiteral("R3"), QRect(33, 317, 44, 10), kSunken | kDisabled | kFollowsBottom, BindAt<&Ui::resistors, 2>()},
            {1032, ControlKind::Static, QStringLiteral("R1 tolerance %"), QRect(89, 292, 44, 10), kSunken | kDisabled | kFollowsBottom, BindAt<&Ui::tolerances, 0>()},
            {1034, ControlKind::Static, QStringLiteral("R2 tolerance %"), QRect(89, 304, 44, 10), kSunken | kDisabled | kFollowsBottom, BindAt<&Ui::tolerances, 1>()},
            {1035, ControlKind::Static, QStringLiteral("R3 tolerance %"), QRect(89, 317, 44, 10), kSunken | kDisabled | kFollowsBottom, BindAt<&Ui::tolerances, 2>()},
            {-1, ControlKind::Static, QStringLiteral("Error:"), QRect(154, 293, 24, 8), kFollowsBottom},
            {1024, ControlKind::Static, QStringLiteral("+-xxx"), QRect(179, 293, 72, 10), kSunken | kFollowsBottom, Bind<&Ui::error>()},
            {-1, ControlKind::Static, QStringLiteral("Net type:"), QRect(142, 307, 37, 8), kFollowsBottom},
            {1025, ControlKind::Static, QString(), QRect(180, 304, 72, 10), kCentred | kSunken | kFollowsBottom, Bind<&Ui::netType>()},
            {-1, ControlKind::Static, QStringLiteral("Tolerance"), QRect(142, 317, 37, 8), kFollowsBottom},
            {1038, ControlKind::Static, QStringLiteral("R3 tolerance %"), QRect(180, 317, 44, 10), kSunken | kFollowsBottom, Bind<&Ui::netTolerance>()},

            {1042, ControlKind::PushButton, QStringLiteral("Four..."), QRect(321, 293, 56, 18), kGroupStart | kFollowsBottom | kFollowsRight, Bind<&Ui::four>()},
            {1041, ControlKind::PushButton, QStringLiteral("Board..."), QRect(321, 313, 56, 18), kFollowsBottom | kFollowsRight, Bind<&Ui::board>()},
            {1040, ControlKind::PushButton, QStringLiteral("Divider..."), QRect(379, 313, 56, 18), kFollowsBottom | kFollowsRight, Bind<&Ui::divider>()},
            {1016, ControlKind::PushButton, QStringLiteral("About"), QRect(437, 313, 56, 18), kGroupStart | kFollowsBottom | kFollowsRight, Bind<&Ui::about>()},
            {2, ControlKind::PushButton, QStringLiteral("Quit"), QRect(495, 313, 56, 18), kFollowsBottom | kFollowsRight, Bind<&Ui::quit>()},
        },
    };
    // clang-format on
    return main;
}

}  // namespace zorvik
