#pragma once

#include <functional>

class QComboBox;
class QObject;

namespace zorvik {

// Calls `onSelection` when the user selects another item of `comboBox`, never when the program
// does; Qt's signals tell only one of the two apart (activated also fires for the item that was
// already selected). The connection ends when `context` is destroyed.
void ConnectUserSelection(QComboBox* comboBox, QObject* context, std::function<void()> onSelection);

}  // namespace zorvik
