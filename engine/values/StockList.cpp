#include "engine/values/StockList.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/values/CsvCells.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockEntry.h"
#include "engine/values/StockHeader.h"
#include "engine/values/TextLines.h"

namespace zorvik {

StockTable ReadStockTable(std::string_view text)
{
    if (text.size() > kLargestStockFile) throw StockListError(0, "is larger than 1 MB, too large for a stock list");
    if (IsUtf16(text)) throw StockListError(0, "is UTF-16; save it as UTF-8");
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());

    StockTable table;
    std::vector<TableValue>& values = table.values;
    std::optional<StockColumns> columns;
    // Once false it stays false: a title further down is read as an entry, no longer skipped.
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
        // The entry that ended the leading lines falls through to here in the same pass, so the
        // first value is not lost.
        if (!columns) {
            const std::string_view content = ListContent(line);
            if (!content.empty()) {
                const std::vector<TableValue> read = ReadListLine(content, lines.Number());
                values.insert(values.end(), read.begin(), read.end());
            }
        } else if (!WithoutSurroundingBlanks(line).starts_with('#') && !HoldsOnlyEmptyCells(line, columns->separator)) {
            const std::vector<TableValue> read = ReadColumnLine(line, *columns, lines.Number());
            if (read.empty()) ++table.skippedLines;
            values.insert(values.end(), read.begin(), read.end());
        }
    }
    // A header without rows below it ends here too.
    if (values.empty()) throw StockListError(0, "holds no value; write one value a line, such as 4k99 or 10k2 0.5%");
    return table;
}

std::vector<TableValue> ReadStockListText(std::string_view text)
{
    return ReadStockTable(text).values;
}

std::vector<TableValue> ReadStockList(std::istream& text)
{
    // One byte above the limit: 1,048,576 bytes still pass, while one more fills the buffer and
    // makes ReadStockTable refuse the text.
    std::string whole(kLargestStockFile + 1, '\0');
    text.read(whole.data(), static_cast<std::streamsize>(whole.size()));
    // A text shorter than the buffer sets eofbit and failbit, which is the normal case, so only
    // badbit counts as a failure.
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
