#pragma once

#include <string>
#include <string_view>

#include "engine/boards/Board.h"
#include "engine/support/TextFileError.h"

namespace zorvik {

// A board's parts list is a CSV file as schematic tools, their plugins, assembly houses and
// distributors export it, or an older tool's text part list in fixed-width columns. Lines before
// the header (an export's preamble, titles, comments) are skipped; the header is the first line
// naming a references and a value column (ReadTableHeader, TableHeader.h: any letter case, blanks
// and punctuation ignored). Cells may be quoted, a quoted cell may hold line ends, LF, CRLF and
// CR end lines, a UTF-8 byte-order mark is skipped. The columns:
//   Reference(s), Ref(s), Designator(s), RefDes, or else Part(s): one or more references a row
//                       ("R1,R2,R5", "R1 R2 ", "R1-R4", "R1–R4"; BoardReferences.h)
//   Value, or else Comment, or else Designation: the resistance and what exporters append
//                       (4k7, 4,7 kΩ, 10K/F/0402, 15k 1% 0603, 100R 1/10W; ReadResistorCell)
//   Footprint, Package, Case or Size: the package, which else the value cell may name
//   Tolerance or Tol:   the part's tolerance, which else the value cell or a Description
//                       naming a resistor's tolerance may give; it is not its allowance
//   Allow or Allowance: the deviation the positions tolerate in percent, 0 to 50 (5, 5%);
//                       empty: the reader's default
//   Keep:               yes, y, x, true or 1 keeps the value exactly; empty, no, n, false or 0 not
//   Qty or Quantity:    checked against the references; a mismatch is a notice
//   DNP, Fitted, Populate, Stuff, Note: mark rows not fitted (BoardMarkers.h)
// Every other column is left alone. A row is read into one of:
//   - rows: resistors (R1) to consolidate; a row naming resistors beside other parts ("C1,R5")
//     gives its resistors, other names tools give resistors (RA1 beside R9) are taken with them,
//     and one notice names what was taken or left;
//   - notFitted: resistor rows marked not to be fitted;
//   - jumpers: resistor rows valued 0 (0R, 0 Ω, 0R0) or with a jumper's value or footprint;
//   - skipped, by kind: rows without references, of other parts (capacitors, RN arrays, RV
//     trimmers, RT and TH thermistors), and resistor rows that do not read (a value that is a
//     part number, a reference listed twice, an allowance outside 0 to 50 %), with their reason.
// The largest parts list read; longer files are refused unread.
inline constexpr size_t kLargestBoardFile = 4 << 20;

// Why a parts list was refused; the reason names the row's references when it has them.
class BoardError : public TextFileError {
public:
    using TextFileError::TextFileError;
};

// The board of a parts list whose rows without an allowance tolerate `defaultAllowancePercent`.
// Throws BoardError only for what leaves nothing to consolidate: a file without a header naming
// references and values, a file larger than kLargestBoardFile, UTF-16, and a list without a
// resistor to place (naming the first row that did not read, if any). Time linear in the text's
// length and the references it names.
[[nodiscard]] Board ReadBoardText(std::string_view text, double defaultAllowancePercent);

// The text of the file at `path`, up to one byte more than kLargestBoardFile; a file that cannot
// be opened or read is a BoardError with line 0 and the system's reason.
[[nodiscard]] std::string ReadPartsListFile(const std::string& path);

// ReadBoardText of ReadPartsListFile(path).
[[nodiscard]] Board ReadBoardFile(const std::string& path, double defaultAllowancePercent);

}  // namespace zorvik
