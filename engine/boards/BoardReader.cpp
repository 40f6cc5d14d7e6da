/*
 * Turns the text of a board's parts list into a Board: resistor rows to place, jumpers, unfitted
 * rows, skipped rows and notices. ReadBoardText tries lines until one serves as the header, then
 * hands the records below it to one BoardRowReader, which sorts the references first and reads the
 * value and the other cells only for a resistor's row. A fault within a row is thrown as
 * UnreadableRow and becomes a skipped entry; a fault of the whole list is thrown as BoardError.
 * Spans are offsets into the text passed in, so cells must stay views of that text while reading.
 */
#include "engine/boards/BoardReader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/boards/BoardMarkers.h"
#include "engine/boards/BoardReferences.h"
#include "engine/support/PrintableText.h"
#include "engine/values/CsvCells.h"
#include "engine/values/PartText.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockEntry.h"
#include "engine/values/StockList.h"
#include "engine/values/TableHeader.h"
#include "engine/values/TextLines.h"

namespace zorvik {

namespace {

constexpr double kLargestAllowance = 50.0;

// Where the columns a board needs are, as the header names them.
struct BoardColumns {
    TableHeader header;
    size_t references;
    size_t value;
};

// The columns of a header line naming references and values; std::nullopt for any other line. A
// header naming references but no values is kept in `withoutValue`, for the refusal of a file
// that has no better one.
std::optional<BoardColumns> ReadBoardHeader(std::string_view text, int line, std::optional<BoardError>& withoutValue)
{
    std::optional<TableHeader> header = ReadTableHeader(text);
    if (!header) return std::nullopt;
    // One plugin format has both; its Part holds the symbol's name.
    const std::optional<size_t> references = header->FirstOf({TableColumn::kReferences, TableColumn::kPart});
    if (!references) return std::nullopt;
    const std::optional<size_t> value
        = header->FirstOf({TableColumn::kValue, TableColumn::kComment, TableColumn::kDesignation});
    if (!value) {
        // Only the first such header is remembered, so a refusal names the earliest line that came
        // close.
        if (!withoutValue) withoutValue.emplace(line, "the header names no Value column");
        return std::nullopt;
    }
    return BoardColumns{std::move(*header), *references, *value};
}

// The cells of one row below the header; a cell the row does not reach is empty.
class RowCells {
public:
    RowCells(std::string_view row, const TableHeader& header)
        : cells_(TableCells(row, header))
    {
    }

    std::string operator[](size_t column) const { return column < cells_.size() ? CellText(cells_[column]) : ""; }
    std::string operator[](const std::optional<size_t>& column) const { return column ? (*this)[*column] : ""; }
    // The cell as written; empty, at the row's end, when the row does not reach it.
    std::string_view Raw(size_t column, std::string_view row) const
    {
        // The empty view must still point into the row, because SpanOf subtracts pointers; a
        // default string_view would have no position in the text.
        return column < cells_.size() ? cells_[column] : row.substr(row.size());
    }
    bool Empty() const
    {
        return std::all_of(cells_.begin(), cells_.end(), [](std::string_view cell) { return CellText(cell).empty(); });
    }

private:
    std::vector<std::string_view> cells_;
};

// Why a row that is a resistor's does not read; it is skipped, and the rest of the file read.
struct UnreadableRow {
    // Thrown by the steps of BoardRowReader and caught in its Read. It does not derive from
    // std::exception, so a handler for that type would miss it.
    std::string reason;
};

SkippedKind SkippedKindOf(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::kResistorArray: return SkippedKind::kResistorArray;
    case ReferenceKind::kTrimmer: return SkippedKind::kTrimmer;
    case ReferenceKind::kThermistor: return SkippedKind::kThermistor;
    default: return SkippedKind::kOtherPart;
    }
}

std::string Listed(const std::vector<std::string>& references)
{
    std::string listed;
    for (const std::string& reference : references) listed += (listed.empty() ? "" : ", ") + Printable(reference);
    return listed;
}

// Holds the references read so far, which is why one reader has to serve the whole list: a fresh
// one for each row would not notice a reference repeated on a later line.
class BoardRowReader {
public:
    BoardRowReader(const BoardColumns& columns, double defaultAllowance, std::string_view text)
        : columns_(columns)
        , defaultAllowance_(defaultAllowance)
        , text_(text)
    {
    }

    void Read(std::string_view record, int line, Board& board)
    {
        const RowCells cells(record, columns_.header);
        if (cells.Empty()) return;  // the rows a spreadsheet leaves below a table (",,,")
        BoardRow row;
        row.line = line;
        row.references = cells[columns_.references];
        row.valueText = cells[columns_.value];
        row.text = SpanOf(record);
        row.valueCell = SpanOf(cells.Raw(columns_.value, record));
        row.referencesCell = SpanOf(cells.Raw(columns_.references, record));
        // Stays unset when the header has no quantity column, which differs from a column whose
        // cell is empty in this row.
        if (const std::optional<size_t> quantity = columns_.header[TableColumn::kQuantity])
            row.quantityCell = SpanOf(cells.Raw(*quantity, record));
        if (row.references.empty()) {
            board.skipped.push_back({line, "", SkippedKind::kNoReference, "names no reference"});
            return;
        }
        // The handler may still use row.references: ReadFitted moves the row into a list only
        // after its last check that can throw. Notices already filed by ReadReferences stay on the
        // board even if the row is then skipped.
        try {
            if (ReadReferences(row, board)) ReadFitted(row, cells, board);
        } catch (const UnreadableRow& unreadable) {
            board.skipped.push_back({line, row.references, SkippedKind::kUnreadable, unreadable.reason});
        }
    }

private:
    TextSpan SpanOf(std::string_view piece) const
    {
        // Valid only for a piece that points into text_. With a three-byte mark and the header
        // "Ref,Value" plus a line feed, the record "R1,10k" gets the span 13 to 19 and its value
        // cell 16 to 19.
        const size_t begin = static_cast<size_t>(piece.data() - text_.data());
        return {begin, begin + piece.size()};
    }

    // Takes the row's resistors for its positions; false when it names none, after counting it.
    bool ReadReferences(BoardRow& row, Board& board) const
    {
        std::vector<std::string> references;
        try {
            references = SplitReferences(row.references);
        } catch (const std::invalid_argument& error) {
            // Converted here because Read catches only UnreadableRow; an invalid_argument let
            // through would end the reading of the whole list.
            throw UnreadableRow{Printable(error.what())};
        }
        if (references.empty()) {
            board.skipped.push_back({row.line, row.references, SkippedKind::kNoReference, "names no reference"});
            return false;
        }
        std::vector<std::string> likeResistors;
        std::vector<std::string> others;
        bool resistor = false;
        // Only a reference of kind kResistor makes the row a resistor's. Those of kind
        // kResistorLike join its positions but cannot carry the row alone, and other kinds are
        // left out of the positions and named in the notice.
        for (std::string& reference : references) {
            const ReferenceKind kind = KindOfReference(reference);
            resistor = resistor || kind == ReferenceKind::kResistor;
            if (kind == ReferenceKind::kResistorLike) likeResistors.push_back(reference);
            if (kind != ReferenceKind::kResistor && kind != ReferenceKind::kResistorLike) {
                others.push_back(reference);
            } else {
                row.positions.push_back(std::move(reference));
            }
        }
        if (!resistor) {
            ++board.otherPartRows;
            board.skipped.push_back({row.line, row.references, SkippedKindOf(KindOfReference(references.front())),
                                     Printable(references.front()) + " is no resistor"});
            return false;
        }
        std::string notice;
        // One row gives at most one notice, with both remarks joined by a semicolon.
        if (!likeResistors.empty()) notice = Listed(likeResistors) + " taken as resistors with the row";
        if (!others.empty()) {
            notice += (notice.empty() ? "" : "; ") + Listed(others) + (others.size() == 1 ? " is" : " are")
                + " no resistor; the row's resistors are read with its value";
        }
        if (!notice.empty()) board.notices.push_back({row.line, "(" + Printable(row.references) + ") " + notice});
        return true;
    }

    // Reads a resistor row that is fitted, or files it as not fitted or as a jumper.
    void ReadFitted(BoardRow& row, const RowCells& cells, Board& board)
    {
        const std::string packageColumn = cells[columns_.header[TableColumn::kPackage]];
        // Tested before the value is read, as a value cell such as DNP would otherwise be reported
        // as unreadable. Rows filed here and jumpers below never enter lines_, so their references
        // do not clash with those of other rows.
        if (IsNotFitted(row.valueText, cells[columns_.header[TableColumn::kNotFitted]],
                        cells[columns_.header[TableColumn::kFitted]], cells[columns_.header[TableColumn::kNote]])) {
            row.package = packageColumn;
            board.notFitted.push_back(std::move(row));
            ++board.unpopulatedRows;
            return;
        }
        if (row.valueText.empty()) throw UnreadableRow{"has no value"};
        // Any one of the value, the package and the device cell is enough to name a jumper.
        const bool jumperNamed = IsJumperText(row.valueText) || IsJumperText(packageColumn)
            || IsJumperText(cells[columns_.header[TableColumn::kDevice]]);
        ResistorText value;
        try {
            value = ReadResistorCell(row.valueText, row.line);
        } catch (const StockListError& error) {
            // A named jumper needs no readable value, as its resistance is set to 0 below; for any
            // other row the failure makes it unreadable.
            if (!jumperNamed) throw UnreadableRow{error.Reason()};
        }
        row.ohms = value.ohms;
        // The package column wins over a package named in the value cell, which is used only when
        // the column is empty or absent.
        row.package = packageColumn.empty() ? value.package : packageColumn;
        if (jumperNamed || value.ohms == 0.0) {
            row.ohms = 0.0;
            board.jumpers.push_back(std::move(row));
            return;
        }
        // From here on the row is a resistor to place. Tolerance, allowance and Keep cells of
        // jumpers and unfitted rows are not looked at, so bad text there does not cost the row.
        row.tolerancePercent = Tolerance(cells, value);
        const std::string allowance = cells[columns_.header[TableColumn::kAllowance]];
        row.allowancePercent = Allowance(allowance);
        row.allowanceGiven = !allowance.empty();
        row.keep = Keep(cells[columns_.header[TableColumn::kKeep]]);
        // The views refer to the strings in row.positions, which must not change while this set is
        // in use.
        std::set<std::string_view> inRow;
        for (const std::string& position : row.positions) {
            if (!inRow.insert(position).second)
                throw UnreadableRow{Printable(position) + " is listed twice in the row"};
            if (const auto earlier = lines_.find(position); earlier != lines_.end()) {
                throw UnreadableRow{Printable(position) + " is listed twice, also on line "
                                    + std::to_string(earlier->second)};
            }
        }
        for (const std::string& position : row.positions) lines_.emplace(position, row.line);
        // Must come before the move below, since it still needs the row's references.
        CheckQuantity(row, cells[columns_.header[TableColumn::kQuantity]], board);
        board.rows.push_back(std::move(row));
    }

    std::optional<double> Tolerance(const RowCells& cells, const ResistorText& value) const
    {
        const std::string column = cells[columns_.header[TableColumn::kTolerance]];
        double percent = 0.0;
        if (!column.empty()) {
            // Text in the column that does not read refuses the row rather than falling back to
            // the value cell or the description. The negated range test also refuses a NaN.
            if (!ReadPercentCell(column, percent) || !(percent > 0.0 && percent <= kHighestTolerance)) {
                throw UnreadableRow{"cannot read the tolerance " + Quoted(column)
                                    + "; write a percentage such as 1% or 0.1"};
            }
            return percent;
        }
        // The description is consulted only when neither the column nor the value cell gave a
        // tolerance.
        if (value.tolerancePercent) return value.tolerancePercent;
        const std::optional<ResistorDescription> description
            = ReadResistorDescription(cells[columns_.header[TableColumn::kDescription]]);
        return description ? description->tolerancePercent : std::nullopt;
    }

    double Allowance(const std::string& text) const
    {
        if (text.empty()) return defaultAllowance_;
        double percent = 0.0;
        if (!ReadPercentCell(text, percent)) {
            throw UnreadableRow{"cannot read the allowance " + Quoted(text) + "; write a percentage such as 5 or 0.5%"};
        }
        // Unlike a tolerance, an allowance of 0 is accepted: it asks for the exact value.
        if (!(percent >= 0.0 && percent <= kLargestAllowance)) {
            throw UnreadableRow{"the allowance " + Quoted(text) + " lies outside 0 % to 50 %"};
        }
        return percent;
    }

    static bool Keep(const std::string& text)
    {
        if (IsYes(text)) return true;
        // An empty cell counts as a no, so a list without a Keep column keeps nothing; any other
        // text is refused instead of guessed at.
        if (IsNo(text)) return false;
        throw UnreadableRow{"cannot read Keep " + Quoted(text) + "; write yes or no"};
    }

    // A quantity that disagrees with the references is worth a word, not the row: either may be
    // the slip.
    static void CheckQuantity(const BoardRow& row, const std::string& quantity, Board& board)
    {
        size_t count = 0;
        const std::from_chars_result read = std::from_chars(quantity.data(), quantity.data() + quantity.size(), count);
        // Only a cell that is a plain whole number is compared. Text such as "4 pcs" or "4.0"
        // stops the conversion early, a number too large sets an error, and both are passed over
        // in silence.
        if (quantity.empty() || read.ec != std::errc() || read.ptr != quantity.data() + quantity.size()) return;
        // Counts all references as written, not row.positions, which lacks those that are no
        // resistors. A row naming R1, R2 and C1 with the quantity 3 therefore gives no notice.
        const size_t named = SplitReferences(row.references).size();
        if (count == named) return;
        board.notices.push_back({row.line,
                                 "(" + Printable(row.references) + ") the quantity says " + std::to_string(count)
                                     + ", the references name " + std::to_string(named)});
    }

    const BoardColumns columns_;
    const double defaultAllowance_;
    const std::string_view text_;  // the whole file, where spans count from
    std::map<std::string, int> lines_;  // where each reference was read
};

std::string LineEndOf(std::string_view text)
{
    const size_t end = text.find_first_of("\r\n");
    // A text without a line end gets a line feed. A carriage return counts as a line end of its
    // own unless a line feed follows directly.
    if (end == std::string_view::npos || text[end] == '\n') return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

}  // namespace

size_t Board::PositionCount() const
{
    size_t count = 0;
    // Jumpers and unfitted positions are not included, as they are kept in lists of their own.
    for (const BoardRow& row : rows) count += row.positions.size();
    return count;
}

size_t Board::ValueCount() const
{
    std::set<double> values;
    // Values are compared as exact doubles, so two spellings count once only if they read to the
    // same number.
    for (const BoardRow& row : rows) values.insert(row.ohms);
    return values.size();
}

size_t Board::LineCount() const
{
    std::set<std::tuple<std::string, double, std::optional<double>>> lines;
    // A missing tolerance is a key of its own: 10k in 0603 without a tolerance and 10k in 0603 at
    // 1 % make two lines. Packages are compared as spelled.
    for (const BoardRow& row : rows) lines.emplace(row.package, row.ohms, row.tolerancePercent);
    return lines.size();
}

size_t Board::SkippedCount(SkippedKind kind) const
{
    return static_cast<size_t>(
        std::count_if(skipped.begin(), skipped.end(), [&](const SkippedRow& row) { return row.kind == kind; }));
}

Board ReadBoardText(std::string_view text, double defaultAllowancePercent)
{
    if (text.size() > kLargestBoardFile) throw BoardError(0, "is larger than 4 MB, too large for a parts list");
    if (IsUtf16(text)) throw BoardError(0, "is UTF-16; save it as UTF-8");
    const std::string_view whole = text;
    // The mark is removed so that it does not stick to the first header cell, while `whole` keeps
    // it, because spans count from the very start of the file.
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());

    Board board;
    board.layout.lineEnd = LineEndOf(text);
    std::optional<BoardColumns> columns;
    std::optional<BoardError> headerWithoutValue;
    std::optional<BoardRowReader> rows;
    LineWalk lines(text);
    for (std::string_view line; lines.Next(line);) {
        if (WithoutSurroundingBlanks(line).empty()) continue;
        // Lines above the header, such as a title, are tried and dropped without a notice. The
        // search ends at the first line that serves, so a second header further down is read as a
        // row.
        if (!columns) {
            columns = ReadBoardHeader(line, lines.Number(), headerWithoutValue);
            if (columns) {
                rows.emplace(*columns, defaultAllowancePercent, whole);
                board.layout.separator = columns->header.separator;
            }
            continue;
        }
        // Applies only below the header; above it a line starting with # is still tried as a
        // header.
        if (WithoutSurroundingBlanks(line).starts_with('#')) continue;
        // Taken before quoted lines are joined, so that a record spanning several lines is
        // reported at its first one.
        const int first = lines.Number();
        if (!columns->header.FixedWidth()) lines.JoinQuotedLines(line);
        rows->Read(line, first, board);
    }
    if (!columns) {
        if (headerWithoutValue) throw *headerWithoutValue;
        throw BoardError(0, "holds no header naming a Reference and a Value column");
    }
    // Jumpers and unfitted rows alone do not make a usable list. When some row was unreadable, the
    // first of them is given as the reason, since it tells more than the bare absence of
    // resistors.
    if (board.rows.empty()) {
        const auto unreadable = std::find_if(board.skipped.begin(), board.skipped.end(), [](const SkippedRow& row) {
            return row.kind == SkippedKind::kUnreadable;
        });
        if (unreadable == board.skipped.end()) throw BoardError(0, "holds no resistor to place");
        throw BoardError(unreadable->line,
                         "(" + Printable(unreadable->references) + ") " + unreadable->reason
                             + "; the list holds no other resistor to place");
    }
    return board;
}

std::string ReadPartsListFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BoardError(0, std::string("cannot be opened: ") + std::strerror(errno));
    // One byte more than the limit is asked for: a larger file then fills the buffer and is
    // refused by the size check in ReadBoardText, while no more than that is ever held in memory.
    std::string whole(kLargestBoardFile + 1, '\0');
    file.read(whole.data(), static_cast<std::streamsize>(whole.size()));
    // A file shorter than the buffer sets the end and fail bits in the normal course, so only the
    // bad bit tells a read error. The count from gcount then cuts off the unused zeros.
    if (file.bad()) throw BoardError(0, "cannot be read");
    whole.resize(static_cast<size_t>(file.gcount()));
    return whole;
}

Board ReadBoardFile(const std::string& path, double defaultAllowancePercent)
{
    // The text is a temporary that dies with this statement; the Board outlives it because it
    // holds strings and offsets, not views.
    return ReadBoardText(ReadPartsListFile(path), defaultAllowancePercent);
}

}  // namespace zorvik
