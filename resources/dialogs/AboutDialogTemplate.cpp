#include "DialogTemplates.h"

// Template 100. The kits list runs to five lines (a heading, our three control kits and Qt), so
// its static is 40 units tall instead of the 36 that held four lines; it still ends inside the
// dialog's 119 units.
const DialogTemplate& AboutDialogTemplate()
{
    using namespace ControlStyle;
    static const DialogTemplate about{
        100,
        QStringLiteral("About Zorvik"),
        QSize(211, 119),
        8,
        DialogStyle::kCaption,
        {
            {-1, ControlKind::Icon, QStringLiteral("128"), QRect(11, 17, 20, 20)},
            {1037, ControlKind::Static, QString(), QRect(40, 10, 119, 8), kNoPrefix},
            {-1, ControlKind::Static, QStringLiteral("(c) 2016 the Zorvik developers, MIT licence"),
             QRect(39, 25, 160, 8)},
            {1, ControlKind::DefaultPushButton, QStringLiteral("OK"), QRect(154, 7, 50, 16), kGroupStart},
            {-1, ControlKind::Static,
             QStringLiteral("Used libraries and classes:\n"
                            "\tZorvik's own tree combo with check boxes\n"
                            "\tZorvik's own colour list\n"
                            "\tZorvik's own picture button\n"
                            "\tQt 6, The Qt Company, under the LGPL v3"),
             QRect(7, 76, 197, 40)},
            {-1, ControlKind::Static, QStringLiteral("Written by the Zorvik developers"), QRect(39, 36, 160, 8)},
            {-1, ControlKind::EtchedLine, QString(), QRect(39, 49, 165, 2)},
            {-1, ControlKind::Static, QStringLiteral("Graphics drawn for the Zorvik project\nby the Zorvik developers"),
             QRect(39, 53, 165, 19), kRightAligned},
        },
    };
    return about;
}
