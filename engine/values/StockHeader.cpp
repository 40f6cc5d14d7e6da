#include "engine/values/StockHeader.h"

#include <optional>
#include <string>

#include "engine/values/CsvCells.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockList.h"
#include "engine/values/TableHeader.h"

namespace zorvik {

namespace {

// In order of preference: a spreadsheet in a comma-decimal locale parts cells by semicolons.
constexpr std::string_view kHeaderSeparators = "\t;,";

bool HoldsDigit(std::string_view text)
{
    return text.find_first_of("0123456789") != std::string_view::npos;
}

std::string FirstCell(std::string_view text)
{
    return CellText(SplitCells(text, kHeaderSeparators).front());
}

}  // namespace

LeadingLine ReadLeadingLine(std::string_view text, int line)
{
    if (const std::optional<TableHeader> header = ReadTableHeader(text); header && !header->FixedWidth()) {
        const std::optional<size_t> value = header->FirstOf(
            {TableColumn::kValue, TableColumn::kResistance, TableColumn::kComment, TableColumn::kDesignation});
        const std::optional<size_t> description = (*header)[TableColumn::kDescription];
        if (!value && !description) {
            throw StockListError(line, "the header names no column Value, Resistance, Ohms or R for the values");
        }
        return {LeadingLine::kColumnHeader,
                {header->separator, value, (*header)[TableColumn::kTolerance], description}};
    }
    // A comment, or a title or preamble line ("Source:", "Title,Drawer 3"): its first cell holds
    // no digit, where a list's first value would.
    if (WithoutSurroundingBlanks(text).starts_with('#') || !HoldsDigit(FirstCell(text))) return {LeadingLine::kSkipped};
    return {LeadingLine::kEntry};
}

}  // namespace zorvik
