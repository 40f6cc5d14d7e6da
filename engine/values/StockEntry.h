#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/values/ValueTable.h"

namespace zorvik {

// Where a column file keeps what a stock list needs, as its header names it.
struct StockColumns {
    char separator;  // ',', ';' or '\t'
    size_t value;  // the column called Value, Resistance, Ohms or R
    std::optional<size_t> tolerance;  // the column called Tolerance or Tol, if there is one
};

// A line of a list without header without its comment (from # on) and the blanks around.
[[nodiscard]] std::string_view ListContent(std::string_view line);

// One line of a stock list without header, without its comment and not empty: a value
// (ReadResistanceText with the full stop, a lowercase m refused), then optionally a tolerance
// with its % sign (1%, ± 0.5 %, ±1%), parted by blanks, a comma, a semicolon or a tab; each part
// may be quoted. A comma is never a decimal mark here, so that a file means the same in every
// locale: "4,7" is refused. Throws StockListError naming `line` when the line does not read.
[[nodiscard]] TableValue ReadListLine(std::string_view content, int line);

// One line of a column file: the value from the value cell, which holds one value and may have a
// comma for its decimal mark (4,7 kΩ; "1,000", a comma and exactly three digits, is refused, as
// it may mean a thousand as well as one), and the tolerance from the tolerance cell, the % sign
// optional, when that cell is there and not empty. A line without the separator read as a line
// without header, when the value is the first column (a hand-written line below a header such
// as "value,tolerance"). Throws StockListError naming `line` when the line does not read.
[[nodiscard]] TableValue ReadColumnLine(std::string_view content, const StockColumns& columns, int line);

// A value cell of a parts list: a value whose decimal mark may be a comma (4,7 kΩ; not "1,000",
// as in ReadColumnLine), optionally
// followed by the part's own tolerance with its % sign after blanks or a ± (4k7 1%, 10k ±0.5 %).
// Without a tolerance the part counts as 1 %. Throws StockListError naming `line` when the cell
// does not read or its value or tolerance lies outside a stock list's range.
[[nodiscard]] TableValue ReadValueCell(std::string_view text, int line);

// A percentage cell: an optional ±, a number whose decimal mark may be a comma, an optional % sign
// (5, 2.5%, 0,1 %, ± 1%). Sets `percent` and returns true, or returns false and leaves it untouched.
[[nodiscard]] bool ReadPercentCell(std::string_view text, double& percent);

}  // namespace zorvik
