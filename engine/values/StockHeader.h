#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/StockEntry.h"

namespace zorvik {

// What a line before a stock list's first value is.
struct LeadingLine {
    enum Kind {
        kColumnHeader,  // names the columns; `columns` tells where values and tolerances are
        kSkipped,  // a comment, a title, or what exports put before the header
        kEntry,  // the first line of a list without header
    };
    Kind kind;
    StockColumns columns{};
};

// Tells a line before the first value (not blank) for what it is:
//   - a header names columns when it holds no digit and its separator (the one of tab, semicolon
//     and comma that parts the most cells outside quotes) parts it into cells, one of them called
//     Value, Resistance, Ohms or R (any case), perhaps one Tolerance or Tol;
//   - a line whose first cell ends in a colon and holds no digit ("Source:", "Date:",
//     "Component Count:") comes from an export's preamble; a line starting with # is a comment;
//   - any other line without a digit is a title, and any line with one the first entry.
// Throws StockListError naming `line` for a header with two or more cells but none for values.
[[nodiscard]] LeadingLine ReadLeadingLine(std::string_view text, int line);

// The cells of a line that may name columns: it holds no digit and a separator parts it, the
// one of tab, semicolon and comma that parts the most cells outside quotes.
struct HeaderCells {
    char separator;
    std::vector<std::string> names;  // each cell's text in lowercase, in the line's order
};
[[nodiscard]] std::optional<HeaderCells> ReadHeaderCells(std::string_view text);
// The same cells whether or not the line holds a digit, for files whose header is told from their
// rows by the names it holds.
[[nodiscard]] std::optional<HeaderCells> SplitHeaderCells(std::string_view text);

// The index of the first of `candidates` (lowercase) among `names`, in the candidates' order.
[[nodiscard]] std::optional<size_t> ColumnCalled(const std::vector<std::string>& names,
                                                 std::span<const std::string_view> candidates);

}  // namespace zorvik
