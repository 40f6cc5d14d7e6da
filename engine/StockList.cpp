#include "engine/StockList.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/CsvCells.h"
#include "engine/ResistanceText.h"
#include "engine/StockEntry.h"
#include "engine/StockHeader.h"

namespace zorvik {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A UTF-16 file starts with its byte-order mark or, without one, with a character whose other
// byte is 0: every character a stock list starts with lies below U+0100.
bool IsUtf16(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

// The lines of a text, each ended by LF, CRLF or a lone CR (old Mac files), counted from 1.
class LineWalk {
public:
    explicit LineWalk(std::string_view text)
        : rest_(text)
    {
    }

    // The next line without its end, or false after the last one.
    bool Next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        const size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            rest_ = {};
        } else {
            const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crlf ? 2 : 1));
        }
        ++number_;
        return true;
    }

    int Number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// In a column file, lines of empty cells (",,,") are the rows a spreadsheet leaves below a table.
bool HoldsOnlyEmptyCells(std::string_view line, char separator)
{
    for (std::string_view cell : SplitCells(line, std::string_view(&separator, 1)))
        if (!CellText(cell).empty()) return false;
    return true;
}

}  // namespace

StockListError::StockListError(int line, const std::string& reason)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason)
    , line_(line)
    , reason_(reason)
{
}

std::vector<TableValue> ReadStockListText(std::string_view text)
{
    if (text.size() > kLargestStockFile) throw StockListError(0, "is larger than 1 MB, too large for a stock list");
    if (IsUtf16(text)) throw StockListError(0, "is UTF-16; save it as UTF-8");
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());

    std::vector<TableValue> values;
    std::optional<StockColumns> columns;
    bool leading = true;  // no value and no header yet
    LineWalk lines(text);
    for (std::string_view line; lines.Next(line);) {
        if (WithoutSurroundingBlanks(line).empty()) continue;
        if (leading) {
            const LeadingLine kind = ReadLeadingLine(line, lines.Number());
            if (kind.kind == LeadingLine::kSkipped) continue;
            leading = false;
            if (kind.kind == LeadingLine::kColumnHeader) {
                columns = kind.columns;
                continue;
            }
        }
        if (!columns) {
            const std::string_view content = ListContent(line);
            if (!content.empty()) values.push_back(ReadListLine(content, lines.Number()));
        } else if (!WithoutSurroundingBlanks(line).starts_with('#') && !HoldsOnlyEmptyCells(line, columns->separator)) {
            values.push_back(ReadColumnLine(line, *columns, lines.Number()));
        }
    }
    if (values.empty()) throw StockListError(0, "holds no value; write one value a line, such as 4k99 or 10k2 0.5%");
    return values;
}

std::vector<TableValue> ReadStockList(std::istream& text)
{
    std::string whole(kLargestStockFile + 1, '\0');
    text.read(whole.data(), static_cast<std::streamsize>(whole.size()));
    if (text.bad()) throw StockListError(0, "cannot be read");
    whole.resize(static_cast<size_t>(text.gcount()));
    return ReadStockListText(whole);
}

std::vector<TableValue> ReadStockListFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StockListError(0, std::string("cannot be opened: ") + std::strerror(errno));
    return ReadStockList(file);
}

}  // namespace zorvik
