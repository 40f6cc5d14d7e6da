#include <QLabel>
#include <QPushButton>

#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

// Template 150: the progress window shown while a calculation runs.
const DialogTemplate<ProgressDialogUi>& ProgressDialogTemplate()
{
    using enum ControlStyle;
    // One control a line, as the table is read.
    // clang-format off
    static const DialogTemplate<ProgressDialogUi> progress{
        150,
        QStringLiteral("Loading"),
        QSize(159, 93),
        10,
        DialogStyle::kCaption | DialogStyle::kCentred,
        {
            {2, ControlKind::PushButton, QStringLiteral("Cancel"), QRect(55, 72, 50, 14), kGroupStart, Bind<&ProgressDialogUi::cancel>()},
            {-1, ControlKind::Static, QStringLiteral("Please wait..."), QRect(7, 17, 145, 18), kCentred},
            {1038, ControlKind::Static, QStringLiteral("Init"), QRect(7, 46, 145, 19), kCentred, Bind<&ProgressDialogUi::status>()},
        },
    };
    // clang-format on
    return progress;
}

}  // namespace zorvik
