#pragma once

class QString;
class QWidget;

namespace zorvik {

// Style bits of ShowMessageBox: which icon the box shows. Every box has exactly one button, OK.
namespace MessageBoxStyle {
inline constexpr unsigned kOk = 0x00000000;
inline constexpr unsigned kIconError = 0x00000010;
inline constexpr unsigned kIconInformation = 0x00000040;
}  // namespace MessageBoxStyle

namespace MessageBoxResult {
inline constexpr int kOk = 1;
}  // namespace MessageBoxResult

// Shows a modal message box with `text`, window title `caption`, the icon of `style` and an OK
// button, and returns when it closes: MessageBoxResult::kOk, also when it was closed by its
// close box, by Escape or by PostCloseRequest. With no owner it is modal for the application.
// While it is up, a busy cursor shows over the owner's window only (BusyCursorConfinedTo).
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style);

// Asks `question` in a modal box with a warning icon and the buttons `confirmText` and Cancel;
// true only when the user pressed `confirmText`. Enter presses Cancel unless the focus was moved;
// Escape and the close box cancel.
bool AskToConfirm(QWidget* owner, const QString& question, const QString& caption, const QString& confirmText);

}  // namespace zorvik
