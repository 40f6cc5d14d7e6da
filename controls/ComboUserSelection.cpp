#include "controls/ComboUserSelection.h"

#include <QComboBox>
#include <QTimer>

#include <memory>

namespace zorvik {

void ConnectUserSelection(QComboBox* comboBox, QObject* context, std::function<void()> onSelection)
{
    // Qt reports a new current index the same way whether the user or the program chose it;
    // only a user's choice is followed, at once, by activated. A change seen less than one
    // event-loop turn before activated is therefore the user's; the flag is cleared on the next
    // turn so that a change made by the program never counts for a later activation of the same
    // item.
    auto indexJustChanged = std::make_shared<bool>(false);
    QObject::connect(comboBox, &QComboBox::currentIndexChanged, context, [comboBox, indexJustChanged] {
        *indexJustChanged = true;
        QTimer::singleShot(0, comboBox, [indexJustChanged] { *indexJustChanged = false; });
    });
    QObject::connect(comboBox, &QComboBox::activated, context,
                     [indexJustChanged, onSelection = std::move(onSelection)] {
                         if (!*indexJustChanged) return;
                         *indexJustChanged = false;
                         onSelection();
                     });
}

}  // namespace zorvik
