#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ValueTable.h"

namespace zorvik {

// A stock list is a text or CSV file of the resistor values a user has, one value a line:
//   4k99          a value written like the required value (ReadValueText), a 1 % part
//   10k2 0.5%     optionally followed by its tolerance in percent, the % sign optional,
//   10k2,0.5      separated by white space, a comma or a semicolon
// A # starts a comment that runs to the end of the line; blank lines are skipped. The first line
// that is neither may be a header (value,tolerance): it is skipped when it does not start with a
// digit or a decimal separator. Values lie in ValueTable::kLowestOhms to kHighestOhms,
// tolerances above 0 and at most kHighestTolerance percent.

inline constexpr double kHighestTolerance = 50.0;
// Longer files are refused unread: a list of the 2,048 values a table holds fits many times over,
// and a device that never ends (/dev/zero) must not fill the memory.
inline constexpr size_t kLargestStockFile = 1 << 20;

// Why a stock list was refused: the line (from 1; 0 when the fault is the whole file's) and the
// reason, one line of text without the line number.
class StockListError : public std::runtime_error {
public:
    StockListError(int line, const std::string& reason);
    int Line() const { return line_; }
    const std::string& Reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

// The values of a stock list in the order of its lines, repeats included. Throws StockListError
// at the first bad line, for a text longer than kLargestStockFile and for a text without values.
std::vector<TableValue> ReadStockList(std::istream& text);

// ReadStockList of the file at `path`; a file that cannot be opened or read is a StockListError
// with line 0 and the system's reason.
std::vector<TableValue> ReadStockListFile(const std::string& path);

}  // namespace zorvik
