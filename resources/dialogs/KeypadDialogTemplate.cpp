/*
 * Builds the keypad's template once, on the first call, and returns the same object from then on.
 * Each row pairs a control's id, caption and rectangle with the KeypadDialogUi member that will
 * point to its widget, so rows, ids and bindings have to be changed together.
 */
#include <QPushButton>

#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

// Template 141: the value keypad, a frameless pop-up. Controls in tab order.
const DialogTemplate<KeypadDialogUi>& KeypadDialogTemplate()
{
    using enum ControlStyle;
    // All keys but OK share one size, so a row gives only its top-left corner. The rightmost
    // column starts at 66 and ends at 66 + 19 = 85, inside the dialog's 89 units. The digit keys'
    // ids are the digit plus 3: "0" is 3 and "9" is 12.
    const auto key = [](int id, const char* text, int x, int y, ControlBinding<KeypadDialogUi> member) {
        return ControlRow<KeypadDialogUi>{{id, ControlKind::PushButton, QString::fromLatin1(text), QRect(x, y, 19, 14)},
                                          member};
    };
    // Must be constexpr to serve as a template argument of BindAt. The index there is a slot, not
    // the digit: "1" is in slot 0, "0" in slot 9.
    constexpr auto appending = &KeypadDialogUi::appendingKeys;
    // One control a line, as the table is read.
    // clang-format off
    static const DialogTemplate<KeypadDialogUi> keypad{
        141,
        QString(),
        QSize(89, 81),
        8,
        DialogStyle::kFrameless,
        {
            {1, ControlKind::DefaultPushButton, QStringLiteral("OK"), QRect(45, 62, 40, 14), kGroupStart, Bind<&KeypadDialogUi::ok>()},
            key(4, "1", 4, 4, BindAt<appending, 0>()),
            key(5, "2", 25, 4, BindAt<appending, 1>()),
            key(6, "3", 45, 4, BindAt<appending, 2>()),
            key(7, "4", 4, 18, BindAt<appending, 3>()),
            key(8, "5", 25, 18, BindAt<appending, 4>()),
            key(9, "6", 45, 18, BindAt<appending, 5>()),
            key(10, "7", 4, 32, BindAt<appending, 6>()),
            key(11, "8", 25, 32, BindAt<appending, 7>()),
            key(12, "9", 45, 32, BindAt<appending, 8>()),
            key(3, "0", 4, 47, BindAt<appending, 9>()),
            key(17, "000", 45, 47, BindAt<appending, 10>()),
            key(18, ".", 4, 63, Bind<&KeypadDialogUi::decimalSeparator>()),
            key(19, "K", 66, 4, BindAt<appending, 11>()),
            key(20, "M", 66, 18, BindAt<appending, 12>()),
            key(21, "G", 66, 32, BindAt<appending, 13>()),
            key(23, "CL", 25, 63, Bind<&KeypadDialogUi::clearLast>()),
            key(24, "CLR", 66, 47, Bind<&KeypadDialogUi::clearAll>()),
            key(25, "00", 25, 47, BindAt<appending, 14>()),
        },
    };
    // clang-format on
    return keypad;
}

}  // namespace zorvik
