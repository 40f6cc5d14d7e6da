#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The cells of one line of a CSV file, as spreadsheets and parts-list exports write them: cells
// are parted by any one of `separators` that stands outside double quotes; a quoted cell may hold
// separators and doubled quotes (""). Each cell comes as written, quotes and blanks included;
// a line without separators is one cell. Time linear in the line's length.
[[nodiscard]] std::vector<std::string_view> SplitCells(std::string_view line, std::string_view separators);

// A cell's text: without its quotes, a doubled quote inside quotes read as one, and without the
// blanks around it. A quote left open runs to the end of the cell.
[[nodiscard]] std::string CellText(std::string_view cell);

// The one of `separators` (in their order of preference) that parts the most cells of `line`
// outside quotes; '\0' when none stands outside quotes.
[[nodiscard]] char MostFrequentSeparator(std::string_view line, std::string_view separators);

// Whether every cell of `line` parted by `separator` is empty: the rows a spreadsheet leaves below
// a table (",,,").
[[nodiscard]] bool HoldsOnlyEmptyCells(std::string_view line, char separator);

}  // namespace zorvik
