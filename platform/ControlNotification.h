#pragma once

// What a control tells its dialog: a notification code and, for list controls, the row, the
// column and the row's states. A message map reads like a table of (control id, code) pairs.
struct ControlNotification {
    int code = 0;
    int item = -1;          // row of a list notification, -1 when none
    int subItem = -1;       // column of a list notification, -1 when none
    unsigned newState = 0;  // ItemState bits after an item change
    unsigned oldState = 0;  // ItemState bits before it
};

namespace NotificationCode {
// Push buttons, check boxes and picture buttons.
inline constexpr int kClicked = 0;
// Edit fields.
inline constexpr int kEditChanged = 0x0300;
// Drop-down combo boxes.
inline constexpr int kComboSelectionChanged = 1;
// Report lists.
inline constexpr int kListClick = -2;
inline constexpr int kListItemChanged = -101;
inline constexpr int kListColumnClick = -108;
}  // namespace NotificationCode

// Row states carried by a list's item-changed notification.
namespace ItemState {
inline constexpr unsigned kFocused = 0x0001;
inline constexpr unsigned kSelected = 0x0002;
}  // namespace ItemState
