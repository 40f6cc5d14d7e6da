/*
 * Compares two row-to-state maps, the remembered one and one built from the current focus and
 * selection, and reports the differences. RowInserted renumbers the remembered keys, so it must
 * run before the next Update, or shifted rows would be reported as changes.
 */
#include "controls/ListRowStates.h"

#include <algorithm>

namespace zorvik {

std::vector<ListRowStates::Change> ListRowStates::Update(int focusedRow, const std::vector<int>& selectedRows)
{
    std::map<int, ItemStates> now;
    if (focusedRow >= 0) now[focusedRow] |= ItemState::kFocused;
    for (int row : selectedRows) now[row] |= ItemState::kSelected;

    std::vector<Change> changes;
    for (const auto& [row, oldState] : states_) {
        const auto found = now.find(row);
        const ItemStates newState = found == now.end() ? ItemStates() : found->second;
        if (newState != oldState) changes.push_back({row, oldState, newState});
    }
    for (const auto& [row, newState] : now) {
        if (!states_.count(row)) changes.push_back({row, ItemStates(), newState});
    }
    // A row going from kSelected to kFocused loses one bit but gains another, so it belongs to the
    // second group.
    std::stable_partition(changes.begin(), changes.end(),
                          [](const Change& change) { return !(change.newState & ~change.oldState); });
    states_ = std::move(now);
    return changes;
}

void ListRowStates::RowInserted(int row)
{
    std::map<int, ItemStates> moved;
    for (const auto& [each, state] : states_) moved[each >= row ? each + 1 : each] = state;
    states_ = std::move(moved);
}

}  // namespace zorvik
