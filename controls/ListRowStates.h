#pragma once

#include <QFlags>

#include <map>
#include <vector>

namespace zorvik {

// States of a list row, as CColorListCtrl::itemChanged carries them.
enum class ItemState : unsigned {
    kFocused = 0x0001,
    kSelected = 0x0002,
};
Q_DECLARE_FLAGS(ItemStates, ItemState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ItemStates)

// Remembers which row of a list is selected and which holds the focus, so that any change of
// either can be reported row by row with the ItemState bits before and after.
class ListRowStates {
public:
    struct Change {
        int row;
        ItemStates oldState;
        ItemStates newState;
    };

    // The rows whose state is no longer what was remembered, those that only lose bits first
    // (as a list reports the row left before the row reached); then remembers the new states.
    // `focusedRow` is -1 when no row has the focus.
    std::vector<Change> Update(int focusedRow, const std::vector<int>& selectedRows);
    // A row was inserted at `row`: the rows from there on move down by one.
    void RowInserted(int row);
    void Clear() { states_.clear(); }

private:
    std::map<int, ItemStates> states_;  // only rows whose state is not empty
};

}  // namespace zorvik
