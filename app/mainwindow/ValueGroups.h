#pragma once

#include <QString>

#include <vector>

#include "engine/values/BaseValueTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// One header of a value tree and the table indices of the values under it, ascending.
struct ValueGroup {
    QString header;
    std::vector<int> indices;
};

// Every index of `table`, ascending.
[[nodiscard]] std::vector<int> AllIndices(const ValueTable& table);

// `indices` (ascending, of `table`) grouped by the decade their values lie in: "1 - 10 Ohm" up to
// "100M - 1G Ohm", with "0.01 - 0.1 Ohm" and "0.1 - 1 Ohm" below them for stock values and
// "1G Ohm" for 1 gigaohm alone. Decades that hold none of the values get no group.
[[nodiscard]] std::vector<ValueGroup> DecadeGroups(const ValueTable& table, const std::vector<int>& indices);

}  // namespace zorvik
