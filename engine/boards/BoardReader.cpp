#include "engine/boards/BoardReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/boards/BoardReferences.h"
#include "engine/support/PrintableText.h"
#include "engine/values/CsvCells.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockHeader.h"
#include "engine/values/StockList.h"
#include "engine/values/TextLines.h"

namespace zorvik {

namespace {

constexpr std::string_view kReferenceColumns[]
    = {"reference", "references", "ref", "refs", "designator", "designators"};
constexpr std::string_view kValueColumns[] = {"value"};
// allow_pct is the column of the csv a consolidation writes, so that a saved board reads back.
constexpr std::string_view kAllowanceColumns[] = {"allow", "allowance", "allow_pct"};
constexpr std::string_view kKeepColumns[] = {"keep"};
constexpr std::string_view kUnpopulatedColumns[] = {"dnp", "${dnp}"};
constexpr std::string_view kPopulateColumns[] = {"populate"};

constexpr std::string_view kYes[] = {"yes", "y", "x", "true", "1"};
constexpr std::string_view kNo[] = {"", "no", "n", "false", "0"};
constexpr std::string_view kUnpopulatedValues[] = {"dnp", "dnf", "nf"};

constexpr double kLargestAllowance = 50.0;

bool EqualsIgnoringCase(std::string_view text, std::string_view lowercase)
{
    return std::equal(text.begin(), text.end(), lowercase.begin(), lowercase.end(), [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
    });
}

bool IsOneOf(std::string_view text, std::span<const std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return EqualsIgnoringCase(text, word); });
}

// Where the columns a board needs are, as the header names them.
struct BoardColumns {
    char separator;
    size_t references;
    size_t value;
    std::optional<size_t> allowance;
    std::optional<size_t> keep;
    std::optional<size_t> unpopulated;
    std::optional<size_t> populate;
};

std::optional<BoardColumns> ReadBoardHeader(std::string_view text, int line)
{
    // A row never names both a Reference and a Value column, so the header may hold digits: the
    // csv a consolidation saves names its parts r1 and r2.
    const std::optional<HeaderCells> header = SplitHeaderCells(text);
    if (!header) return std::nullopt;
    const std::optional<size_t> references = ColumnCalled(header->names, kReferenceColumns);
    if (!references) return std::nullopt;
    const std::optional<size_t> value = ColumnCalled(header->names, kValueColumns);
    if (!value) throw BoardError(line, "the header names no Value column");
    return BoardColumns{header->separator,
                        *references,
                        *value,
                        ColumnCalled(header->names, kAllowanceColumns),
                        ColumnCalled(header->names, kKeepColumns),
                        ColumnCalled(header->names, kUnpopulatedColumns),
                        ColumnCalled(header->names, kPopulateColumns)};
}

// The cells of one row below the header; a cell the row does not reach is empty.
class RowCells {
public:
    RowCells(std::string_view line, char separator)
        : cells_(SplitCells(line, std::string_view(&separator, 1)))
    {
    }

    std::string operator[](size_t column) const { return column < cells_.size() ? CellText(cells_[column]) : ""; }
    std::string operator[](const std::optional<size_t>& column) const { return column ? (*this)[*column] : ""; }

private:
    std::vector<std::string_view> cells_;
};

class BoardRowReader {
public:
    BoardRowReader(const BoardColumns& columns, double defaultAllowance)
        : columns_(columns)
        , defaultAllowance_(defaultAllowance)
    {
    }

    void Read(std::string_view text, int line, Board& board)
    {
        const RowCells cells(text, columns_.separator);
        BoardRow row;
        row.line = line;
        row.references = cells[columns_.references];
        row.valueText = cells[columns_.value];
        if (row.references.empty()) throw BoardError(line, "names no reference");
        try {
            row.positions = SplitReferences(row.references);
        } catch (const std::invalid_argument& error) {
            Refuse(row, error.what());
        }
        if (row.positions.empty()) throw BoardError(line, "names no reference");
        const std::vector<std::string> others = TakeResistors(row.positions);
        if (row.positions.empty()) {
            ++board.otherPartRows;
            return;
        }
        if (IsUnpopulated(cells, row.valueText)) {
            ++board.unpopulatedRows;
            return;
        }
        ReadValue(row);
        if (!others.empty()) board.notices.push_back({line, NotResistorsNotice(row, others)});
        row.allowancePercent = Allowance(cells[columns_.allowance], row);
        row.allowanceGiven = !cells[columns_.allowance].empty();
        row.keep = Keep(cells[columns_.keep], row);
        for (const std::string& position : row.positions) {
            const auto [earlier, added] = lines_.emplace(position, line);
            if (!added) Refuse(row, position + " is listed twice, also on line " + std::to_string(earlier->second));
        }
        board.rows.push_back(std::move(row));
    }

private:
    // Keeps the resistors among `positions` and returns the others, in the row's order, so that
    // a row reads the same whichever part the file names first.
    static std::vector<std::string> TakeResistors(std::vector<std::string>& positions)
    {
        std::vector<std::string> others;
        std::erase_if(positions, [&](const std::string& position) {
            if (IsResistorReference(position)) return false;
            others.push_back(position);
            return true;
        });
        return others;
    }

    static std::string NotResistorsNotice(const BoardRow& row, const std::vector<std::string>& others)
    {
        std::string named;
        for (const std::string& other : others) named += (named.empty() ? "" : ", ") + Printable(other);
        return "(" + Printable(row.references) + ") " + named + (others.size() == 1 ? " is" : " are")
            + " no resistor; the row's resistors are read with its value";
    }

    [[noreturn]] static void Refuse(const BoardRow& row, const std::string& reason)
    {
        throw BoardError(row.line, "(" + Printable(row.references) + ") " + reason);
    }

    bool IsUnpopulated(const RowCells& cells, std::string_view value) const
    {
        if (IsOneOf(value, kUnpopulatedValues)) return true;
        if (columns_.unpopulated && !IsOneOf(cells[columns_.unpopulated], kNo)) return true;
        const std::string populate = cells[columns_.populate];
        return columns_.populate && !populate.empty()
            && (IsOneOf(populate, kNo) || IsOneOf(populate, kUnpopulatedValues));
    }

    static void ReadValue(BoardRow& row)
    {
        if (row.valueText.empty()) Refuse(row, "has no value");
        try {
            row.ohms = ReadValueCell(row.valueText, row.line).ohms;
        } catch (const StockListError& error) {
            Refuse(row, error.Reason());
        }
    }

    double Allowance(const std::string& text, const BoardRow& row) const
    {
        if (text.empty()) return defaultAllowance_;
        double percent = 0.0;
        if (!ReadPercentCell(text, percent)) {
            Refuse(row, "cannot read the allowance " + Quoted(text) + "; write a percentage such as 5 or 0.5%");
        }
        if (!(percent >= 0.0 && percent <= kLargestAllowance)) {
            Refuse(row, "the allowance " + Quoted(text) + " lies outside 0 % to 50 %");
        }
        return percent;
    }

    static bool Keep(const std::string& text, const BoardRow& row)
    {
        if (IsOneOf(text, kYes)) return true;
        if (IsOneOf(text, kNo)) return false;
        Refuse(row, "cannot read Keep " + Quoted(text) + "; write yes or no");
    }

    const BoardColumns columns_;
    const double defaultAllowance_;
    std::map<std::string, int> lines_;  // where each reference was read
};

}  // namespace

BoardError::BoardError(int line, const std::string& reason)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason)
    , line_(line)
    , reason_(reason)
{
}

size_t Board::PositionCount() const
{
    size_t count = 0;
    for (const BoardRow& row : rows) count += row.positions.size();
    return count;
}

size_t Board::ValueCount() const
{
    std::set<double> values;
    for (const BoardRow& row : rows) values.insert(row.ohms);
    return values.size();
}

Board ReadBoardText(std::string_view text, double defaultAllowancePercent)
{
    if (text.size() > kLargestBoardFile) throw BoardError(0, "is larger than 4 MB, too large for a parts list");
    if (IsUtf16(text)) throw BoardError(0, "is UTF-16; save it as UTF-8");
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());

    Board board;
    std::optional<BoardColumns> columns;
    std::optional<BoardRowReader> rows;
    LineWalk lines(text);
    for (std::string_view line; lines.Next(line);) {
        if (WithoutSurroundingBlanks(line).empty()) continue;
        if (!columns) {
            columns = ReadBoardHeader(line, lines.Number());
            if (columns) rows.emplace(*columns, defaultAllowancePercent);
            continue;
        }
        if (WithoutSurroundingBlanks(line).starts_with('#') || HoldsOnlyEmptyCells(line, columns->separator)) continue;
        rows->Read(line, lines.Number(), board);
    }
    if (!columns) throw BoardError(0, "holds no header naming a Reference and a Value column");
    if (board.rows.empty()) throw BoardError(0, "holds no resistor to place");
    return board;
}

Board ReadBoardFile(const std::string& path, double defaultAllowancePercent)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BoardError(0, std::string("cannot be opened: ") + std::strerror(errno));
    std::string whole(kLargestBoardFile + 1, '\0');
    file.read(whole.data(), static_cast<std::streamsize>(whole.size()));
    if (file.bad()) throw BoardError(0, "cannot be read");
    whole.resize(static_cast<size_t>(file.gcount()));
    return ReadBoardText(whole, defaultAllowancePercent);
}

}  // namespace zorvik
