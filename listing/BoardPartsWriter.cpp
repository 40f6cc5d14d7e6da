#include "listing/BoardPartsWriter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/values/PartText.h"
#include "engine/values/ValueText.h"
#include "listing/BoardListing.h"
#include "listing/BufferedOutput.h"
#include "listing/CsvWriter.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

constexpr char kQuote = '"';
constexpr char kFixedWidth = ' ';

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Piece(std::string_view text, const TextSpan& span)
{
    return text.substr(span.begin, span.end - span.begin);
}

// A cell as written with its text replaced: the quotes and the blanks around it stay, quotes
// are added when the new text holds the separator, a quote or a line end, and a fixed-width cell
// keeps its width when the text fits, and one blank before the next column when it does not.
std::string ReplacedCell(std::string_view raw, std::string_view text, const BoardLayout& layout, bool endsRow)
{
    if (layout.separator == kFixedWidth) {
        std::string cell(text);
        if (!endsRow) cell.append(raw.size() > text.size() ? raw.size() - text.size() : 1, ' ');
        return cell;
    }
    size_t lead = 0;
    while (lead < raw.size() && IsBlank(raw[lead])) ++lead;
    size_t trail = raw.size();
    while (trail > lead && IsBlank(raw[trail - 1])) --trail;
    const std::string_view inner = raw.substr(lead, trail - lead);
    const bool quoted = inner.size() >= 2 && inner.front() == kQuote && inner.back() == kQuote;
    const std::string special{layout.separator, kQuote, '\r', '\n'};
    std::string cell(raw.substr(0, lead));
    if (quoted || text.find_first_of(special) != std::string_view::npos) {
        cell += kQuote;
        for (char c : text) {
            if (c == kQuote) cell += kQuote;
            cell += c;
        }
        cell += kQuote;
    } else {
        cell += text;
    }
    cell += raw.substr(trail);
    return cell;
}

// Pieces of the text to write in place of others, in the text's order.
struct Replacement {
    TextSpan span;
    std::string text;
};

std::string WithReplacements(std::string_view text, size_t offset, std::vector<Replacement> replacements)
{
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.span.begin < b.span.begin; });
    std::string written;
    size_t at = offset;
    for (const Replacement& replacement : replacements) {
        written += text.substr(at - offset, replacement.span.begin - at);
        written += replacement.text;
        at = replacement.span.end;
    }
    written += text.substr(at - offset);
    return written;
}

// The references of one part of a split row, parted as the row parts its own.
std::string JoinedReferences(std::string_view written, const std::vector<std::string>& references)
{
    std::string separator = " ";
    if (written.find(", ") != std::string_view::npos) {
        separator = ", ";
    } else if (written.find(',') != std::string_view::npos) {
        separator = ",";
    } else if (written.find(';') != std::string_view::npos) {
        separator = ";";
    }
    std::string joined;
    for (const std::string& reference : references) joined += (joined.empty() ? "" : separator) + reference;
    return joined;
}

// The positions of a row that take the same part.
struct PartGroup {
    RowServing serving;
    std::vector<std::string> positions;
};

std::vector<PartGroup> GroupsOf(const BoardRow& row, const std::vector<RowServing>& servings)
{
    std::vector<PartGroup> groups;
    for (size_t p = 0; p < row.positions.size(); ++p) {
        const std::string label = BoardParts(servings[p]);
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&](const PartGroup& group) { return BoardParts(group.serving) == label; });
        if (same == groups.end()) {
            groups.push_back({servings[p], {row.positions[p]}});
        } else {
            same->positions.push_back(row.positions[p]);
        }
    }
    return groups;
}

// The new part's label, followed, as the old cell had them after its value, by the tolerance
// (the one the part takes now) and the package, parted as the old cell parts them: "9K76 1%",
// "10K/R0402". A rating in watts is not carried over; a network's cell holds its formula alone.
std::string NewValueText(const BoardRow& row, const RowServing& serving)
{
    std::string text = BoardParts(serving);
    if (serving.net != Combination::kSingle) return text;
    ResistorText cell;
    try {
        cell = ReadResistorCell(row.valueText, row.line);
    } catch (const std::exception&) {
        return text;  // a cell the reader took from another column
    }
    const size_t separator = row.valueText.find_first_of(" /_");
    const char part = separator == std::string::npos ? ' ' : row.valueText[separator];
    if (cell.tolerancePercent) {
        text += part + General9(serving.tolerancePercent.value_or(*cell.tolerancePercent)) + "%";
    }
    if (!cell.package.empty()) text += part + cell.package;
    return text;
}

class PartsWriter {
public:
    PartsWriter(std::string_view text, const BoardLayout& layout)
        : text_(text)
        , layout_(layout)
    {
    }

    Replacement ValueCell(const BoardRow& row, const RowServing& serving) const
    {
        return Cell(row, row.valueCell, NewValueText(row, serving));
    }

    // The row written once for each group, each with its references, part and quantity.
    Replacement SplitRow(const BoardRow& row, const std::vector<PartGroup>& groups) const
    {
        std::string rows;
        for (const PartGroup& group : groups) {
            std::vector<Replacement> cells{
                Cell(row, row.referencesCell, JoinedReferences(row.references, group.positions))};
            if (ChangesValue(row, group.serving)) cells.push_back(ValueCell(row, group.serving));
            if (row.quantityCell) cells.push_back(Cell(row, *row.quantityCell, std::to_string(group.positions.size())));
            if (!rows.empty()) rows += layout_.lineEnd;
            rows += WithReplacements(Piece(text_, row.text), row.text.begin, std::move(cells));
        }
        return {row.text, rows};
    }

private:
    Replacement Cell(const BoardRow& row, const TextSpan& span, std::string_view text) const
    {
        return {span, ReplacedCell(Piece(text_, span), text, layout_, span.end == row.text.end)};
    }

    std::string_view text_;
    const BoardLayout& layout_;
};

}  // namespace

PositionServings ServingsByPosition(const Board& board, const Consolidation& consolidation)
{
    PositionServings servings;
    for (size_t r = 0; r < board.rows.size(); ++r) {
        servings.emplace_back(board.rows[r].positions.size(), consolidation.rows[r]);
    }
    return servings;
}

bool ChangesValue(const BoardRow& row, const RowServing& serving)
{
    return serving.net != Combination::kSingle || serving.r1 != row.ohms;
}

void WriteBoardParts(std::string_view text, const Board& board, const PositionServings& servings, std::ostream& out)
{
    const PartsWriter writer(text, board.layout);
    std::vector<Replacement> replacements;
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const BoardRow& row = board.rows[r];
        const std::vector<PartGroup> groups = GroupsOf(row, servings[r]);
        if (groups.size() > 1) {
            replacements.push_back(writer.SplitRow(row, groups));
        } else if (!groups.empty() && ChangesValue(row, groups.front().serving)) {
            replacements.push_back(writer.ValueCell(row, groups.front().serving));
        }
    }
    out << WithReplacements(text, 0, std::move(replacements));
}

void WriteBoardChanges(const Board& board, const PositionServings& servings, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& line = output.Text();
    line += "reference,old,new,package,error_pct";
    output.EndLine();
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const BoardRow& row = board.rows[r];
        for (size_t p = 0; p < row.positions.size(); ++p) {
            const RowServing& serving = servings[r][p];
            if (!ChangesValue(row, serving)) continue;
            for (const std::string& field :
                 {row.positions[p], ExactResistanceLabel(row.ohms), BoardParts(serving), row.package}) {
                AppendCsvField(line, field);
                line += ',';
            }
            line += General9(serving.errorPercent);
            output.EndLine();
        }
    }
}

}  // namespace zorvik
