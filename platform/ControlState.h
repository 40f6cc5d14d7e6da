#pragma once

class QString;
class QWidget;

// Text and check state of any control, as a dialog reads them by id. Standard widgets answer
// through their usual Qt properties; a custom control takes part by declaring the same
// properties: "text" (or "title") for its text and an int "checkState" for its check state.

// The control's text: "text", else "title", else the current text of a combo box, else the
// window title.
QString controlTextOf(const QWidget* control);
void setControlTextOf(QWidget* control, const QString& text);

// 0 unchecked, 1 checked, 2 partly checked. A button answers by its checked state (a check box
// by its tri-state state); another widget by its "checkState" property; anything else is 0.
int checkStateOf(const QWidget* control);
// Sets the state without a click notification: only the user clicks. Does nothing for a
// control that has no check state.
void setCheckStateOf(QWidget* control, int state);
