#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/values/ValueTable.h"

namespace zorvik {

// Where a column file keeps what a stock list needs, as its header names it.
struct StockColumns {
    char separator;  // ',', ';' or '\t'
    std::optional<size_t> value;  // the column called Value, Resistance, Ohms or R, if there is one
    std::optional<size_t> tolerance;  // the column called Tolerance or Tol, if there is one
    std::optional<size_t> description;  // read for the value when no column holds values
};

// A line of a list without header without its comment (from # on) and the blanks around.
[[nodiscard]] std::string_view ListContent(std::string_view line);

// The values of one line of a stock list without header, without its comment and not empty: a
// value (ReadResistanceText with the full stop, a lowercase m refused), then optionally a
// tolerance with its % sign (1%, ± 0.5 %, ±1%), parted by blanks, a comma, a semicolon or a tab;
// or several values parted by commas, semicolons or tabs, each optionally followed by its
// tolerance after blanks (4k7, 10k, 22k 1%), or by blanks when each is written with its letter
// (4k7 10k 22k 1%; "100 220" is refused, a bare number after a value being a tolerance without
// its % sign). Each part may be quoted. A comma is never a decimal
// mark here, so that a file means the same in every locale: "4,7" is refused, and so is a line
// where a comma stands right between a bare number and a digit (100,220). Throws StockListError
// naming `line` and, in a line of several values, the value when the line does not read.
[[nodiscard]] std::vector<TableValue> ReadListLine(std::string_view content, int line);

// One line of a column file: the value from the value cell, which holds one value and may have a
// comma for its decimal mark (ReadCellResistance), and the tolerance from the tolerance cell, the
// % sign optional, when that cell is there and not empty. Without a value column, a distributor's
// export, the value and, failing the tolerance cell, the tolerance come from the Description
// (ReadResistorDescription, PartText.h); a line that describes no resistor's value gives no value,
// to be skipped. A line without the separator reads as a line without header (ReadListLine), when
// the value is the first column (a hand-written line below a header such as "value,tolerance").
// Throws StockListError naming `line` when the line does not read.
[[nodiscard]] std::vector<TableValue> ReadColumnLine(std::string_view content, const StockColumns& columns, int line);

// The resistance of a column file's value cell (ReadResistanceText with a full stop or a comma
// for its decimal mark, a lowercase m refused), not checked against a stock list's range: 0 reads
// as 0. "1,000", a comma and exactly three digits, is refused, as it may mean a thousand as well
// as one. Throws StockListError naming `line` when the text does not read.
[[nodiscard]] double ReadCellResistance(std::string_view text, int line);

// The value and tolerance read from `valueText` and `toleranceText`; throws StockListError naming
// `line` and the text when the value lies outside ValueTable::kLowestOhms to kHighestOhms or the
// tolerance outside above 0 to kHighestTolerance percent.
[[nodiscard]] TableValue CheckedTableValue(double ohms, double tolerance, std::string_view valueText,
                                           std::string_view toleranceText, int line);

// A percentage cell: an optional ±, a number whose decimal mark may be a comma, an optional % sign
// (5, 2.5%, 0,1 %, ± 1%). Sets `percent` and returns true, or returns false and leaves it untouched.
[[nodiscard]] bool ReadPercentCell(std::string_view text, double& percent);

}  // namespace zorvik
