/*
 * Recognises a line that names table columns and cuts the rows below it into cells to match.
 * ReadTableHeader picks a separator, or falls back to blanks, and looks each cell up by a
 * normalised key; the resulting TableHeader holds the position of the first column of each kind.
 * TableCells needs that same header, since it carries the separator or the start offsets that cut
 * a row. Cells are views, so the row's text must outlive them.
 */
#include "engine/values/TableHeader.h"

#include <algorithm>
#include <string>

#include "engine/values/CsvCells.h"

namespace zorvik {

namespace {

// In order of preference: a spreadsheet in a comma-decimal locale parts cells by semicolons.
constexpr std::string_view kSeparators = "\t;,";
// Must stay the character that TableHeader::FixedWidth tests for, or TableCells would split such
// rows by blanks instead of by offsets.
constexpr char kFixedWidth = ' ';

// A name must be in the form NameKey produces; one with a capital, blank or underscore would never
// match.
struct ColumnName {
    std::string_view name;  // lowercase letters and digits only
    TableColumn column;
};

// Keys are compared whole, so "Value 2", which becomes "value2", names no column.
constexpr ColumnName kColumnNames[] = {
    {"reference", TableColumn::kReferences},
    {"references", TableColumn::kReferences},
    {"ref", TableColumn::kReferences},
    {"refs", TableColumn::kReferences},
    {"designator", TableColumn::kReferences},
    {"designators", TableColumn::kReferences},
    {"refdes", TableColumn::kReferences},
    {"part", TableColumn::kPart},
    {"parts", TableColumn::kPart},
    {"value", TableColumn::kValue},
    {"val", TableColumn::kValue},
    {"mpnvalue", TableColumn::kValue},
    {"comment", TableColumn::kComment},
    {"designation", TableColumn::kDesignation},
    {"resistance", TableColumn::kResistance},
    {"ohms", TableColumn::kResistance},
    {"r", TableColumn::kResistance},
    {"footprint", TableColumn::kPackage},
    {"package", TableColumn::kPackage},
    {"case", TableColumn::kPackage},
    {"size", TableColumn::kPackage},
    {"packagecase", TableColumn::kPackage},
    {"tolerance", TableColumn::kTolerance},
    {"tol", TableColumn::kTolerance},
    {"qty", TableColumn::kQuantity},
    {"quantity", TableColumn::kQuantity},
    {"qnty", TableColumn::kQuantity},
    {"description", TableColumn::kDescription},
    {"desc", TableColumn::kDescription},
    {"allow", TableColumn::kAllowance},
    {"allowance", TableColumn::kAllowance},
    {"allowpct", TableColumn::kAllowance},
    {"keep", TableColumn::kKeep},
    {"dnp", TableColumn::kNotFitted},
    {"dnf", TableColumn::kNotFitted},
    {"donotpopulate", TableColumn::kNotFitted},
    {"donotplace", TableColumn::kNotFitted},
    {"nostuff", TableColumn::kNotFitted},
    {"fitted", TableColumn::kFitted},
    {"populate", TableColumn::kFitted},
    {"stuff", TableColumn::kFitted},
    {"place", TableColumn::kFitted},
    {"mount", TableColumn::kFitted},
    {"note", TableColumn::kNote},
    {"notes", TableColumn::kNote},
    {"remark", TableColumn::kNote},
    {"remarks", TableColumn::kNote},
    {"device", TableColumn::kDevice},
};

// A column name as compared: lowercase ASCII letters and digits, everything else dropped.
std::string NameKey(std::string_view cell)
{
    // Bytes outside ASCII drop out as well: "R (Ω)" becomes "r" and names the resistance column.
    std::string key;
    for (char c : CellText(cell)) {
        if (c >= 'A' && c <= 'Z') {
            key += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            key += c;
        }
    }
    return key;
}

std::optional<TableColumn> ColumnNamed(std::string_view cell)
{
    const std::string key = NameKey(cell);
    for (const ColumnName& name : kColumnNames)
        if (name.name == key) return name.column;
    return std::nullopt;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words of a line parted by blanks, each a view into it.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Blanks at the line's end leave i equal to start, and no empty word is added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A header of the names in `cells`, or std::nullopt when it names no known column.
std::optional<TableHeader> HeaderOf(const std::vector<std::string_view>& cells, char separator)
{
    TableHeader header;
    header.separator = separator;
    header.cellCount = cells.size();
    bool named = false;
    for (size_t c = 0; c < cells.size(); ++c) {
        const std::optional<TableColumn> column = ColumnNamed(cells[c]);
        if (!column) continue;
        named = true;
        // A reference into the array, so the assignment below fills the header. In
        // "Value,Comment,Val" kValue keeps 0 and the later Val is ignored. Unknown cells are
        // counted too, which keeps the positions in step with a row's cells.
        std::optional<size_t>& first = header.columns[static_cast<size_t>(*column)];
        if (!first) first = c;
    }
    if (!named) return std::nullopt;
    return header;
}

// Both Part and Value are required because a single known word also turns up in plain titles:
// "Value list" would otherwise pass for a header.
std::optional<TableHeader> FixedWidthHeader(std::string_view line)
{
    const std::vector<std::string_view> words = Words(line);
    std::optional<TableHeader> header = HeaderOf(words, kFixedWidth);
    if (!header || !(*header)[TableColumn::kPart] || !(*header)[TableColumn::kValue]) return std::nullopt;
    // Each word points into `line`, so the difference of the pointers is its byte offset: "Part
    // Value" gives 0 and 9.
    for (std::string_view word : words) header->columnStarts.push_back(static_cast<size_t>(word.data() - line.data()));
    return header;
}

// Where the cell that `start` begins really begins: a word running across `start` belongs to the
// cell before, so this cell begins at the next word after it.
size_t CellStart(std::string_view row, size_t start)
{
    // A row that ends before this column gives an empty cell at its end.
    if (start >= row.size()) return row.size();
    // With a start of 9, the row "LED_POWER1 10k" has the R at 8 and the 1 at 9, so the word runs
    // across; the loops pass it and the blank, and the cell begins at 11.
    if (start == 0 || IsBlank(row[start - 1])) return start;
    while (start < row.size() && !IsBlank(row[start])) ++start;
    while (start < row.size() && IsBlank(row[start])) ++start;
    return start;
}

}  // namespace

// The caller's order decides, not the line's: for "Comment,Value", asking for kValue and then
// kComment gives 1.
std::optional<size_t> TableHeader::FirstOf(std::initializer_list<TableColumn> preferred) const
{
    for (TableColumn column : preferred)
        if (const std::optional<size_t> found = (*this)[column]) return found;
    return std::nullopt;
}

std::optional<TableHeader> ReadTableHeader(std::string_view line)
{
    const char separator = MostFrequentSeparator(line, kSeparators);
    if (separator == '\0') return FixedWidthHeader(line);
    // Only the chosen separator splits the line: in "Value;Tol;Note, other" the comma stays inside
    // the third cell.
    return HeaderOf(SplitCells(line, std::string_view(&separator, 1)), separator);
}

// A fixed-width row gives one cell for each column, but a separated row gives as many as it holds,
// so a position taken from the header has to be checked against the size of the result.
std::vector<std::string_view> TableCells(std::string_view row, const TableHeader& header)
{
    if (!header.FixedWidth()) return SplitCells(row, std::string_view(&header.separator, 1));
    std::vector<size_t> starts;
    // Starts must not decrease, or the unsigned length below would wrap and a cell would run on to
    // the row's end. With columns at 9 and 12, "LED_POWER1   10k" moves the first to 13 while the
    // second stays at 12; raised to 13, it takes "10k" and the column before it is empty.
    for (size_t start : header.columnStarts)
        starts.push_back(std::max(CellStart(row, start), starts.empty() ? 0 : starts.back()));
    std::vector<std::string_view> cells;
    for (size_t c = 0; c < starts.size(); ++c) {
        // The last column takes everything up to the row's end, further words included.
        const size_t end = c + 1 < starts.size() ? starts[c + 1] : row.size();
        cells.push_back(row.substr(starts[c], end - starts[c]));
    }
    return cells;
}

}  // namespace zorvik
