#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/boards/Board.h"

namespace zorvik {

// A board's parts list is a CSV file as schematic tools export it, read by the stock-file rules
// for column files (StockList.h): lines before the header (an export's preamble, comments,
// titles) are skipped, cells may be quoted, LF, CRLF and CR end lines, a UTF-8 byte-order mark
// is skipped. The header names the columns, in any letter case:
//   Reference, References, Ref, Refs, Designator or Designators  one or more references a row
//                                         ("R1,R2,R5", "R1-R4"; BoardReferences.h)
//   Value                                 the resistance (4k7, 4.7 kΩ, 4,7k, 4R7); "4k7 1%" gives
//                                         the part's tolerance, which is not its allowance
//   Allow or Allowance (optional)         the deviation the positions tolerate in percent, 0 to
//                                         50 (5, 5%); empty: the reader's default
//   Keep (optional)                       yes, y, x, true or 1 keeps the value exactly; empty, no,
//                                         n, false or 0 does not
//   DNP or ${DNP} (optional)              any text but no, n, false or 0 marks do-not-populate
//   Populate (optional)                   no, n, false, 0 or DNP marks do-not-populate
// Every other column (Tolerance, Footprint, Qty, ...) is left alone. Rows without a resistor's
// reference (C1, RN1 arrays, RV1 trimmers) are skipped and counted, and so are rows marked
// do-not-populate or valued DNP, DNF or NF. A row naming resistors beside other parts ("C1,R5")
// gives its resistors, and a notice names the others.

// The largest parts list read; longer files are refused unread.
inline constexpr size_t kLargestBoardFile = 4 << 20;

// Why a parts list was refused: the line (from 1; 0 for the whole file) and the reason, one line
// of text that names the row's references when it has them.
class BoardError : public std::runtime_error {
public:
    BoardError(int line, const std::string& reason);
    int Line() const { return line_; }
    const std::string& Reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

// The board of a parts list whose rows without an allowance tolerate `defaultAllowancePercent`.
// Throws BoardError for a file without a header naming references and values, a row whose value
// or allowance does not read, an allowance outside 0 to 50 %, a reference listed twice, a file larger than
// kLargestBoardFile, UTF-16, and a list without any resistor. Time linear in the text's length and the references it
// names.
[[nodiscard]] Board ReadBoardText(std::string_view text, double defaultAllowancePercent);

// ReadBoardText of the file at `path`; a file that cannot be opened or read is a BoardError with
// line 0 and the system's reason.
[[nodiscard]] Board ReadBoardFile(const std::string& path, double defaultAllowancePercent);

}  // namespace zorvik
