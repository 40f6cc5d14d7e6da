#pragma once

class QString;
class QWidget;

namespace zorvik {

// A visible top-level window of this process whose title is exactly `title` (message boxes
// included), or nullptr. With several, the first Qt lists.
QWidget* FindTopLevelWindow(const QString& title);

// Asks `window` to close once control returns to the event loop, as a posted close message
// would; a message box with only an OK button closes as if OK had been pressed. Safe when the
// window is destroyed before the request is handled.
void PostCloseRequest(QWidget* window);

}  // namespace zorvik
