#include <QLabel>
#include <QPushButton>

#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

// Template 100, widened from the 211 units it was drawn with: the version text
// "Zorvik Version 3.0.0.101 b 11.10.2016" needs about 132 units in common Linux desktop fonts,
// whose digits are wider than the design font's, so static 1037 gets that width and the OK
// button, the separator and the graphics line move their right edges 21 units out. The kits
// list runs to five lines (a heading, our three control kits and Qt), so its static is 40 units
// tall instead of the 36 that held four; it still ends inside the dialog's 119 units.
const DialogTemplate<AboutDialogUi>& AboutDialogTemplate()
{
    using enum ControlStyle;
    // One control a line, as the table is read.
    // clang-format off
    static const DialogTemplate<AboutDialogUi> about{
        100,
        QStringLiteral("About Zorvik"),
        QSize(232, 119),
        8,
        DialogStyle::kCaption,
        {
            {-1, ControlKind::Icon, QStringLiteral("128"), QRect(11, 17, 20, 20), kNone, Bind<&AboutDialogUi::icon>()},
            {1037, ControlKind::Static, QString(), QRect(40, 10, 132, 8), kNoPrefix, Bind<&AboutDialogUi::version>()},
            {-1, ControlKind::Static, QStringLiteral("(c) 2016 the Zorvik developers, MIT licence"),
             QRect(39, 25, 160, 8)},
            {1, ControlKind::DefaultPushButton, QStringLiteral("OK"), QRect(175, 7, 50, 16), kGroupStart, Bind<&AboutDialogUi::ok>()},
            {-1, ControlKind::Static,
             QStringLiteral("Used libraries and classes:\n"
                            "\tZorvik's own tree combo with check boxes\n"
                            "\tZorvik's own colour list\n"
                            "\tZorvik's own picture button\n"
                            "\tQt 6, The Qt Company, under the LGPL v3"),
             QRect(7, 76, 218, 40)},
            {-1, ControlKind::Static, QStringLiteral("Written by the Zorvik developers"), QRect(39, 36, 160, 8)},
            {-1, ControlKind::EtchedLine, QString(), QRect(39, 49, 186, 2)},
            {-1, ControlKind::Static, QStringLiteral("Graphics drawn for the Zorvik project\nby the Zorvik developers"),
             QRect(39, 53, 186, 19), kRightAligned},
        },
    };
    // clang-format on
    return about;
}

}  // namespace zorvik
