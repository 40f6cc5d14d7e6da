/*
 * Decides what a leading line of a stock list is: a column header, an entry or text to skip. The
 * tests run in a fixed order and the first match wins; a line holding a digit is never a header.
 * Several names without a value column throw StockListError.
 */
#include "engine/StockHeader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/CsvCells.h"
#include "engine/ResistanceText.h"
#include "engine/StockList.h"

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

template <size_t N>
std::optional<size_t> ColumnCalled(const std::vector<std::string>& names, const std::string_view (&candidates)[N])
{
    // The outer loop runs over the candidates, so their order beats the column order: names "r",
    // "value" give column 1, not 0.
    for (std::string_view candidate : candidates) {
        const auto found = std::find(names.begin(), names.end(), candidate);
        if (found != names.end()) return static_cast<size_t>(found - names.begin());
    }
    return std::nullopt;
}

}  // namespace

LeadingLine ReadLeadingLine(std::string_view text, int line)
{
    const bool digits = HoldsDigit(text);
    size_t namedCells = 0;
    if (!digits) {
        // Without a separator namedCells stays 0, so a lone word never reaches the throw below.
        if (const char separator = MostFrequentSeparator(text, kHeaderSeparators)) {
            std::vector<std::string> names;
            for (std::string_view cell : SplitCells(text, std::string_view(&separator, 1))) {
                names.push_back(Lowercase(CellText(cell)));
                if (!names.back().empty()) ++namedCells;
            }
            if (const std::optional<size_t> value = ColumnCalled(names, kValueColumns)) {
                return {LeadingLine::kColumnHeader, {separator, *value, ColumnCalled(names, kToleranceColumns)}};
            }
        }
    }
    // Comes before the digit test, so that "# 10 pieces" is not taken for an entry.
    if (WithoutSurroundingBlanks(text).starts_with('#')) return {LeadingLine::kSkipped};
    const std::string firstCell = CellText(SplitCells(text, kHeaderSeparators).front());
    // A caption such as "Stock:" is skipped even when later cells hold digits; "10k:" has a digit
    // itself and goes on to be an entry.
    if (firstCell.ends_with(':') && !HoldsDigit(firstCell)) return {LeadingLine::kSkipped};
    if (digits) return {LeadingLine::kEntry};
    // "Part;Count" has two named cells and throws, while "Part;" has one and is skipped.
    if (namedCells >= 2) {
        throw StockListError(line, "the header names no column Value, Resistance, Ohms or R for the values");
    }
    return {LeadingLine::kSkipped};
}

}  // namespace zorvik
