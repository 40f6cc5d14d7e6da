#pragma once

#include <memory>
#include <vector>

#include "engine/values/BaseValueTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The table a series draws its values from, one per process, made on first use: the
// BaseValueTable for E24, E12 and E6; for E48, E96 and E192 a table of the IEC 60063 three-digit
// values of each decade from 1 ohm to 100 megohms (decade k holds indices nk to nk + n - 1, n
// values per decade) and 1 gigaohm at index 9n. Each value is the double nearest its decimal
// (1.02, 10.2, 4990). Tolerances: 5 % for the BaseValueTable, 2 % for E48, 1 % for E96,
// 0.5 % for E192.
std::shared_ptr<const ValueTable> SeriesTable(SeriesKind series);

// The process's BaseValueTable, the one SeriesTable gives for E24, E12 and E6.
std::shared_ptr<const BaseValueTable> SharedBaseValueTable();

// Indices a series offers in decade k (0 to 8) of its table, ascending; decade
// BaseValueTable::kDecades stands for the 1 gigaohm group, its last index.
std::vector<int> OfferedIndices(SeriesKind series, int decade);

// Every index a series offers in its table, from 1 ohm to 1 gigaohm, ascending.
[[nodiscard]] std::vector<int> SeriesIndices(SeriesKind series);

// The values a series offers from `min` to `max` ohms, both included, ascending, each with its
// table's tolerance. A bound written in decimals takes the value it names although the table
// holds it a few last bits off (1R2 is 1.2000000000000002, 9R1 just below 9.1): values within a
// billionth of a bound count as on it.
[[nodiscard]] std::vector<TableValue> SeriesValuesWithin(SeriesKind series, double min, double max);

}  // namespace zorvik
