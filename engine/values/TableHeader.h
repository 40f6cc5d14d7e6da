#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvik {

// What a column of a parts list or a stock list holds, as exporters name it. Names are compared
// in any letter case and without blanks or punctuation, so "Reference(s)", "Ref Des", "MPN/Value"
// and "${DNP}" are references, refdes, mpnvalue and dnp.
enum class TableColumn {
    kReferences,  // Reference, References, Ref, Refs, Designator(s), RefDes
    kPart,  // Part, Parts: the references in an older tool's list, a symbol's name beside a Designator
    kValue,  // Value, Val, MPN/Value
    kComment,  // Comment: the value in one tool family's and the assembly houses' formats
    kDesignation,  // Designation
    kResistance,  // Resistance, Ohms, R: a stock list's values
    kPackage,  // Footprint, Package, Case, Size, Package/Case
    kTolerance,  // Tolerance, Tol
    kQuantity,  // Qty, Quantity, Qnty
    kDescription,  // Description, Desc
    kAllowance,  // Allow, Allowance, allow_pct (the column a consolidation saves)
    kKeep,  // Keep
    kNotFitted,  // DNP, ${DNP}, DNF, Do not populate, No stuff: any text but "no" marks the row
    kFitted,  // Fitted, Populate, Stuff, Place, Mount: "no" marks the row
    kNote,  // Note, Notes, Remark(s): a not-fitted marker there marks the row
    kDevice,  // Device: an older tool's symbol name
    kCount,
};

// The columns a header line names and how its rows part their cells.
struct TableHeader {
    // ',', ';' or '\t' for a CSV file; ' ' for a list of fixed-width columns, whose cells start
    // where the header's names do (`columnStarts`).
    char separator = ',';
    std::vector<size_t> columnStarts;
    // The first column of each kind, in the line's order.
    std::array<std::optional<size_t>, static_cast<size_t>(TableColumn::kCount)> columns{};
    size_t cellCount = 0;

    [[nodiscard]] std::optional<size_t> operator[](TableColumn column) const
    {
        return columns[static_cast<size_t>(column)];
    }
    // The first of `preferred` that the header names, in their order.
    [[nodiscard]] std::optional<size_t> FirstOf(std::initializer_list<TableColumn> preferred) const;
    [[nodiscard]] bool FixedWidth() const { return separator == ' '; }
};

// The header a line is when it names one or more known columns: parted into cells by the one of
// tab, semicolon and comma that parts the most outside quotes, or, without any of them, by blanks
// into fixed-width columns when its words include Part and Value (an older tool's text part list:
// "Part     Value     Device     Package"). A header may hold digits (a saved board's r1 and r2
// columns). std::nullopt for a line that names no known column: a title, a preamble, a value.
[[nodiscard]] std::optional<TableHeader> ReadTableHeader(std::string_view line);

// The cells of one row below `header`, each as written (quotes and blanks included) and a view
// into `row`; a fixed-width cell runs from its column's start to the next column's, a word that
// runs past a column's start staying with the cell it started in.
[[nodiscard]] std::vector<std::string_view> TableCells(std::string_view row, const TableHeader& header);

}  // namespace zorvik
