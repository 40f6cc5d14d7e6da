#pragma once

#include <QString>

#include <array>

#include "engine/values/BaseValueTable.h"

namespace zorvik {

// The items of a Series box, told apart by their data: a series carries its number (values per
// decade), a stock list kStockListChoice (its text is its name), and the stock-list commands
// their own negative codes.

// In the order the box lists them.
inline constexpr std::array<SeriesKind, 6> kOfferedSeries{SeriesKind::E24, SeriesKind::E12, SeriesKind::E6,
                                                          SeriesKind::E48, SeriesKind::E96, SeriesKind::E192};

inline constexpr int kStockListChoice = 0;
inline constexpr int kImportChoice = -1;
inline constexpr int kRenameChoice = -2;
inline constexpr int kDeleteChoice = -3;

// The box's text of a stock-list command; also the title of the dialogs it opens, without the dots.
inline QString StockListCommandText(int choice)
{
    switch (choice) {
    case kImportChoice: return QStringLiteral("Import stock list...");
    case kRenameChoice: return QStringLiteral("Rename stock list...");
    case kDeleteChoice: return QStringLiteral("Delete stock list...");
    default: return {};
    }
}

}  // namespace zorvik
