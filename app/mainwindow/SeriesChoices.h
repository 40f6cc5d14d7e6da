#pragma once

#include <array>

#include "app/stock/StockListCommands.h"
#include "engine/values/BaseValueTable.h"

namespace zorvik {

// The items of a Series box, told apart by their data: a series carries its number (values per
// decade), a stock list kStockListChoice (its text is its name), and the stock-list commands
// their own negative codes (StockListCommands.h).

// In the order the box lists them.
inline constexpr std::array<SeriesKind, 6> kOfferedSeries{SeriesKind::E24, SeriesKind::E12, SeriesKind::E6,
                                                          SeriesKind::E48, SeriesKind::E96, SeriesKind::E192};

inline constexpr int kStockListChoice = 0;

}  // namespace zorvik
