#include "DialogTemplates.h"

// Template 141: the value keypad, a frameless pop-up. Controls in tab order.
const DialogTemplate& KeypadDialogTemplate()
{
    using namespace ControlStyle;
    const auto key = [](int id, const char* text, int x, int y) {
        return ControlTemplate{id, ControlKind::PushButton, QString::fromLatin1(text), QRect(x, y, 19, 14)};
    };
    static const DialogTemplate keypad{
        141,
        QString(),
        QSize(89, 81),
        8,
        DialogStyle::kFrameless,
        {
            {1, ControlKind::DefaultPushButton, QStringLiteral("OK"), QRect(45, 62, 40, 14), kGroupStart},
            key(4, "1", 4, 4),
            key(5, "2", 25, 4),
            key(6, "3", 45, 4),
            key(7, "4", 4, 18),
            key(8, "5", 25, 18),
            key(9, "6", 45, 18),
            key(10, "7", 4, 32),
            key(11, "8", 25, 32),
            key(12, "9", 45, 32),
            key(3, "0", 4, 47),
            key(17, "000", 45, 47),
            key(18, ".", 4, 63),
            key(19, "K", 66, 4),
            key(20, "M", 66, 18),
            key(21, "G", 66, 32),
            key(23, "CL", 25, 63),
            key(24, "CLR", 66, 47),
            key(25, "00", 25, 47),
        },
    };
    return keypad;
}
