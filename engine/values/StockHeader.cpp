#include "engine/values/StockHeader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/values/CsvCells.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {

// In order of preference: a spreadsheet in a comma-decimal locale parts cells by semicolons.
constexpr std::string_view kHeaderSeparators = "\t;,";
// The names of the columns a stock list reads, lowercase; the first name found wins.
constexpr std::string_view kValueColumns[] = {"value", "resistance", "ohms", "r"};
constexpr std::string_view kToleranceColumns[] = {"tolerance", "tol"};

bool HoldsDigit(std::string_view text)
{
    return text.find_first_of("0123456789") != std::string_view::npos;
}

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// A comment (it starts with #) or a line of an export's preamble: its first cell ends in a colon
// and holds no digit ("Source:", "Date:").
bool IsPreambleLine(std::string_view text)
{
    if (WithoutSurroundingBlanks(text).starts_with('#')) return true;
    const std::string firstCell = CellText(SplitCells(text, kHeaderSeparators).front());
    return firstCell.ends_with(':') && !HoldsDigit(firstCell);
}

}  // namespace

LeadingLine ReadLeadingLine(std::string_view text, int line)
{
    const std::optional<HeaderCells> header = ReadHeaderCells(text);
    if (header) {
        if (const std::optional<size_t> value = ColumnCalled(header->names, kValueColumns)) {
            return {LeadingLine::kColumnHeader,
                    {header->separator, *value, ColumnCalled(header->names, kToleranceColumns)}};
        }
    }
    if (IsPreambleLine(text)) return {LeadingLine::kSkipped};
    if (HoldsDigit(text)) return {LeadingLine::kEntry};
    if (header
        && std::count_if(header->names.begin(), header->names.end(),
                         [](const std::string& name) { return !name.empty(); })
            >= 2) {
        throw StockListError(line, "the header names no column Value, Resistance, Ohms or R for the values");
    }
    return {LeadingLine::kSkipped};
}

std::optional<HeaderCells> ReadHeaderCells(std::string_view text)
{
    if (HoldsDigit(text)) return std::nullopt;
    return SplitHeaderCells(text);
}

std::optional<HeaderCells> SplitHeaderCells(std::string_view text)
{
    const char separator = MostFrequentSeparator(text, kHeaderSeparators);
    if (separator == '\0') return std::nullopt;
    HeaderCells header{separator, {}};
    for (std::string_view cell : SplitCells(text, std::string_view(&separator, 1))) {
        header.names.push_back(Lowercase(CellText(cell)));
    }
    return header;
}

std::optional<size_t> ColumnCalled(const std::vector<std::string>& names, std::span<const std::string_view> candidates)
{
    for (std::string_view candidate : candidates) {
        const auto found = std::find(names.begin(), names.end(), candidate);
        if (found != names.end()) return static_cast<size_t>(found - names.begin());
    }
    return std::nullopt;
}

}  // namespace zorvik
