#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// A piece of the parts list's text: bytes [begin, end) of the text as read, its byte-order mark
// included, so that a writer can put the file back together around it.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
};

// One row of a board's parts list: one or more resistor positions that share a value.
struct BoardRow {
    int line = 0;  // in the file, from 1
    std::string references;  // as the file writes them ("R1,R2,R5", "R1-R4")
    std::vector<std::string> positions;  // each reference on its own (R1, R2, R3, R4)
    std::string valueText;  // as the file writes it
    double ohms = 0.0;
    double allowancePercent = 1.0;  // the deviation the positions tolerate; 0 asks for the value itself
    bool allowanceGiven = false;  // the file gives the allowance; else it is the reader's default
    bool keep = false;  // the positions keep their value exactly
    std::string package;  // as the Footprint (Package, Case, Size) column or the value cell names it; empty when none
    // The part's tolerance in percent, from a Tolerance column, the value cell or, failing those,
    // a Description naming a resistor's tolerance; empty when the file gives none.
    std::optional<double> tolerancePercent;
    TextSpan text;  // the row in the file without its line end; a quoted cell may make it span lines
    // The cells as written, quotes and blanks included; a cell the row does not reach is empty
    // at the row's end.
    TextSpan valueCell;
    TextSpan referencesCell;
    std::optional<TextSpan> quantityCell;  // when the file has a Qty column
};

// What the reader tells about a row it read otherwise than the file may mean, one line of text.
struct BoardNotice {
    int line = 0;  // in the file, from 1
    std::string text;  // names the row's references
};

// Why a row gave no position.
enum class SkippedKind {
    kNoReference,  // a board's own row, a summary after the parts, a spacer
    kOtherPart,  // capacitors and every other part that is no resistor
    kResistorArray,  // RN
    kTrimmer,  // RV, VR
    kThermistor,  // RT, TH
    kUnreadable,  // a resistor row that does not read: its positions stay as they are
};

struct SkippedRow {
    int line = 0;  // in the file, from 1
    std::string references;  // as the file writes them; may be empty
    SkippedKind kind = SkippedKind::kOtherPart;
    std::string reason;  // one line; for kUnreadable what does not read, else what the row is
};

// How the parts list is written, for writing it back with only its values changed.
struct BoardLayout {
    char separator = ',';  // ',', ';' or '\t'; ' ' for an older tool's fixed-width text list
    std::string lineEnd = "\n";  // the first line's end: "\n", "\r\n" or "\r"
};

// A board's resistor positions as its parts list names them, in the file's order.
struct Board {
    std::vector<BoardRow> rows;
    std::vector<BoardNotice> notices;  // in the file's order
    std::vector<BoardRow> jumpers;  // fitted positions valued 0 or with a jumper's footprint, never consolidated
    std::vector<BoardRow> notFitted;  // resistor rows marked not to be fitted (DNP, DNF, NF, ...)
    std::vector<SkippedRow> skipped;  // every other row below the header that gave no position
    BoardLayout layout;
    size_t unpopulatedRows = 0;  // marked do-not-populate, skipped: notFitted's rows
    size_t otherPartRows = 0;  // references that are no resistors (C1, RN1, RV2), skipped

    [[nodiscard]] size_t PositionCount() const;
    // The distinct values of the rows.
    [[nodiscard]] size_t ValueCount() const;
    // The parts list's lines: the rows' distinct values in each package at each tolerance.
    [[nodiscard]] size_t LineCount() const;
    // How many of `skipped` are of `kind`.
    [[nodiscard]] size_t SkippedCount(SkippedKind kind) const;
};

}  // namespace zorvik
