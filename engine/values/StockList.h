#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/TextFileError.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// A stock list is a text or CSV file of the resistor values a user has, in one of two shapes.
// Without a header, one value a line or several (ReadListLine):
//   4k99          a value as engineers write it (4R7, 4.7k, 10 kΩ), a 1 % part
//   10k2 0.5%     optionally followed by its tolerance with its % sign (1%, ± 0.5 %, ±1%),
//   10k2,0.5%     parted by blanks, a comma, a semicolon or a tab
//   4k7, 10k, 22k 1%   values parted by commas, semicolons or tabs, each with its tolerance,
//   4k7 10k 22k 1%     or by blanks when each is written with its letter
// A # starts a comment that runs to the end of the line; blank lines are skipped, and so are
// lines before the first value whose first cell holds no digit (titles such as "value tolerance").
// With a header that names columns (ReadLeadingLine), as a parts-list export or a distributor's
// CSV has it, each line's value comes from the value column and its tolerance from the tolerance
// column, or from a distributor's Description (ReadColumnLine); lines an export puts before its
// header are skipped.
// Either way a UTF-8 byte-order mark is skipped, LF, CRLF and a lone CR each end a line, quoted
// cells are unquoted and a lowercase m is refused: beside voltages and currents it is milli.
// Values lie in ValueTable::kLowestOhms to kHighestOhms, tolerances above 0 and at most
// kHighestTolerance percent.

inline constexpr double kHighestTolerance = 50.0;
// Longer files are refused unread: a list of the 2,048 values a table holds fits many times over,
// and a device that never ends (/dev/zero) must not fill the memory.
inline constexpr size_t kLargestStockFile = 1 << 20;

// Why a stock list, or one value cell as a stock list reads it, was refused.
class StockListError : public TextFileError {
public:
    using TextFileError::TextFileError;
};

// A stock list as read: its values, and how many lines of a distributor's export were skipped
// because their description names no resistor's value (capacitors, connectors).
struct StockTable {
    std::vector<TableValue> values;
    size_t skippedLines = 0;
};

// The values of a stock list in the order of its lines, repeats included (a table made of them
// keeps the widest tolerance of a value, ValueTable::Make). Throws StockListError at the first
// line that does not read, for a text longer than kLargestStockFile, for UTF-16 and for a text
// without values. Time linear in the text's length.
[[nodiscard]] StockTable ReadStockTable(std::string_view text);
// The values of ReadStockTable.
[[nodiscard]] std::vector<TableValue> ReadStockListText(std::string_view text);

// ReadStockListText of what `text` holds.
[[nodiscard]] std::vector<TableValue> ReadStockList(std::istream& text);

// ReadStockList of the file at `path`; a file that cannot be opened or read is a StockListError
// with line 0 and the system's reason.
[[nodiscard]] std::vector<TableValue> ReadStockListFile(const std::string& path);

}  // namespace zorvik
