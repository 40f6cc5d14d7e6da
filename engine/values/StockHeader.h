#pragma once

#include <optional>
#include <string_view>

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
//   - a header names columns (ReadTableHeader, TableHeader.h; fixed-width lists are no stock
//     lists): the values come from the first column of Value, Resistance (Ohms, R), Comment and
//     Designation, or, in a distributor's export without any, from its Description; the
//     tolerances from a Tolerance or Tol column;
//   - a line starting with # is a comment; a line whose first cell holds no digit a title or a
//     line of an export's preamble ("Source:", "Component Count:,3", "Title,Drawer 3");
//   - any other line is the first entry.
// Throws StockListError naming `line` for a header that names columns but none for values.
[[nodiscard]] LeadingLine ReadLeadingLine(std::string_view text, int line);

}  // namespace zorvik
