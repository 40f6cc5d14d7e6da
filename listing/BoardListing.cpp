/*
 * Turns a consolidated board, or a sweep of allowances over one, into aligned tables, CSV and
 * JSON, plus one-line sentences about totals and single rows. The CSV and JSON board listings walk
 * one shared table of columns, while the aligned listings collect their cells first and hand them
 * to a common aligner. Row r of the board is paired throughout with row r of the consolidation, so
 * the consolidation must hold a serving for every board row, in the same order. Each writer fills
 * the text of a BufferedOutput of its own and ends its lines through it, so no state passes from
 * one call to the next.
 */
#include "listing/BoardListing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/PrintableText.h"
#include "engine/values/ValueText.h"
#include "listing/BufferedOutput.h"
#include "listing/CsvWriter.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

// Decides how JsonCell writes a cell: quoted, bare, bare or null, or as true or false. CSV ignores
// it and writes the cell's text for every kind.
enum class Kind { kLabel, kNumber, kOptionalNumber, kFlag };

// One column of csv and json: its csv name, json key, kind and cell (a flag's cell is yes or no).
struct BoardColumn {
    // Also identifies the column: JsonCell looks for "r2" here, so renaming that CSV column
    // changes the JSON of a single resistor too.
    const char* csv;
    const char* json;
    Kind kind;
    // A plain function pointer, so the lambdas in the table must capture nothing and take all they
    // need from the row and its serving.
    std::string (*cell)(const BoardRow& row, const RowServing& serving);
};

// The order here is the order of the CSV columns and of the members of a JSON row. The size is
// spelled out, so a column added or removed must change it too: with fewer entries than the size
// the rest would hold null pointers, which the writers would then use.
const std::array<BoardColumn, 11> kBoardColumns{{
    {"references", "references", Kind::kLabel, [](const BoardRow& row, const RowServing&) { return row.references; }},
    {"value", "value", Kind::kLabel,
     [](const BoardRow& row, const RowServing&) { return ExactResistanceLabel(row.ohms); }},
    {"allow_pct", "allowPct", Kind::kNumber,
     [](const BoardRow& row, const RowServing&) { return General9(row.allowancePercent); }},
    {"keep", "keep", Kind::kFlag,
     [](const BoardRow& row, const RowServing&) { return std::string(row.keep ? "yes" : "no"); }},
    {"net", "net", Kind::kLabel,
     [](const BoardRow&, const RowServing& serving) { return std::string(CombinationName(serving.net)); }},
    {"r1", "r1", Kind::kLabel,
     [](const BoardRow&, const RowServing& serving) { return ExactResistanceLabel(serving.r1); }},
    {"r2", "r2", Kind::kLabel,
     [](const BoardRow&, const RowServing& serving) {
         // A single resistor has no second part, so r2 is not read. The empty text stays an empty
         // field in CSV and becomes null in JSON.
         return serving.net == Combination::kSingle ? std::string() : ExactResistanceLabel(serving.r2);
     }},
    {"result", "result", Kind::kNumber,
     [](const BoardRow&, const RowServing& serving) { return General9(serving.result); }},
    {"error_pct", "errorPct", Kind::kNumber,
     [](const BoardRow&, const RowServing& serving) { return General9(serving.errorPercent); }},
    {"package", "package", Kind::kLabel, [](const BoardRow& row, const RowServing&) { return row.package; }},
    {"tolerance_pct", "tolerancePct", Kind::kOptionalNumber,
     [](const BoardRow&, const RowServing& serving) {
         // Empty stands for an unknown tolerance, which keeps it distinct from a tolerance of 0.
         return serving.tolerancePercent ? General9(*serving.tolerancePercent) : std::string();
     }},
}};

const char* SkippedKindName(SkippedKind kind)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind. Until it gets a case, it would be written as "unreadable".
    switch (kind) {
    case SkippedKind::kNoReference: return "noReference";
    case SkippedKind::kOtherPart: return "otherPart";
    case SkippedKind::kResistorArray: return "resistorArray";
    case SkippedKind::kTrimmer: return "trimmer";
    case SkippedKind::kThermistor: return "thermistor";
    case SkippedKind::kUnreadable: break;
    }
    return "unreadable";
}

std::string JsonLine(int line, const std::string& references)
{
    // The object is left open on purpose: callers append their own members and the closing brace.
    // dump() adds the quotes and escapes around the references.
    return "{\"line\":" + std::to_string(line) + ",\"references\":" + nlohmann::json(Printable(references)).dump();
}

// The rows kept apart from the consolidation, as JSON members: ,"jumpers":[...],"notFitted":[...],
// "skipped":[...],"notices":[...].
void AppendSetAside(const Board& board, std::string& text)
{
    // The name is written with a comma before it, so the enclosing object must already hold a
    // member. An empty list still appears, as [].
    const auto list = [&](const char* name, const std::vector<BoardRow>& rows) {
        text += std::string(",\"") + name + "\":[";
        for (size_t r = 0; r < rows.size(); ++r) {
            text += (r > 0 ? "," : "") + JsonLine(rows[r].line, rows[r].references)
                + ",\"value\":" + nlohmann::json(Printable(rows[r].valueText)).dump() + "}";
        }
        text += "]";
    };
    list("jumpers", board.jumpers);
    list("notFitted", board.notFitted);
    text += ",\"skipped\":[";
    for (size_t r = 0; r < board.skipped.size(); ++r) {
        const SkippedRow& row = board.skipped[r];
        text += (r > 0 ? "," : "") + JsonLine(row.line, row.references) + ",\"kind\":\"" + SkippedKindName(row.kind)
            + "\",\"reason\":" + nlohmann::json(Printable(row.reason)).dump() + "}";
    }
    text += "],\"notices\":[";
    for (size_t n = 0; n < board.notices.size(); ++n) {
        // The first operand is made a std::string because two character pointers cannot be added;
        // in the lists above JsonLine already supplies one.
        text += std::string(n > 0 ? "," : "") + "{\"line\":" + std::to_string(board.notices[n].line)
            + ",\"text\":" + nlohmann::json(Printable(board.notices[n].text)).dump() + "}";
    }
    text += "]";
}

// Converts the text that CSV would show into a JSON value, so both formats draw on the same cell
// functions.
std::string JsonCell(const BoardColumn& column, const BoardRow& row, const RowServing& serving)
{
    const std::string cell = column.cell(row, serving);
    switch (column.kind) {
    // Goes in without quotes, so a number column's cell function must return text that is a valid
    // JSON number.
    case Kind::kNumber: return cell;
    case Kind::kOptionalNumber: return cell.empty() ? "null" : cell;
    // Relies on the exact "yes" of the flag's cell function; any other spelling would read as
    // false.
    case Kind::kFlag: return cell == "yes" ? "true" : "false";
    case Kind::kLabel: break;
    }
    // Only an empty r2 becomes null; another empty label, such as a package that is not given,
    // stays "". The string_view makes this a comparison of characters, not of pointers.
    return cell.empty() && column.csv == std::string_view("r2") ? "null" : nlohmann::json(cell).dump();
}

}  // namespace

// Names the parts as a reader would order them: 4700 and 10000 ohms give "4K7 + 10K" in series and
// "4K7 || 10K" in parallel. For a single resistor r2 is ignored.
std::string BoardParts(const RowServing& serving)
{
    switch (serving.net) {
    case Combination::kSingle: return ExactResistanceLabel(serving.r1);
    case Combination::kSeries: return ExactResistanceLabel(serving.r1) + " + " + ExactResistanceLabel(serving.r2);
    case Combination::kParallel: break;
    }
    return ExactResistanceLabel(serving.r1) + " || " + ExactResistanceLabel(serving.r2);
}

// Ends in one of three ways: a best result with its lower bound, a proven smallest, or a proven
// smallest whose ties were left open. A search cancelled with a bound of 5 ends in "best found
// before Cancel; at least 5 needed".
std::string BoardSummary(const Board& board, const Consolidation& consolidation)
{
    std::string summary = std::to_string(board.PositionCount()) + " positions, " + std::to_string(board.LineCount())
        + " BOM lines before, " + std::to_string(consolidation.linesAfter) + " after, ";
    const char* const cutShort = consolidation.stopped ? "before Cancel" : "within the time limit";
    // Without a proof the state of the ties is not mentioned, since the line count itself may
    // still be improved.
    if (!consolidation.proven) {
        return summary + "best found " + cutShort + "; at least " + std::to_string(consolidation.fewestPossible)
            + " needed";
    }
    summary += "proven smallest";
    return consolidation.tiesSettled ? summary : summary + "; ties not settled " + cutShort;
}

// Gives an empty text when all the counts are 0, which WriteBoardTable takes as the sign to leave
// the line out. Two unpopulated rows and one jumper give "Rows skipped: 2 do-not-populate, 1
// jumper".
std::string BoardSkippedRows(const Board& board)
{
    const std::pair<size_t, const char*> counts[] = {
        {board.unpopulatedRows, " do-not-populate"},
        {board.jumpers.size(), board.jumpers.size() == 1 ? " jumper" : " jumpers"},
        {board.otherPartRows, " of other parts"},
        {board.SkippedCount(SkippedKind::kNoReference), " without references"},
        {board.SkippedCount(SkippedKind::kUnreadable), " unreadable"},
    };
    std::string skipped;
    for (const auto& [count, what] : counts) {
        // The comma depends on what has been written so far, not on the place in the list, so
        // leading counts of 0 leave no stray comma.
        if (count > 0) skipped += (skipped.empty() ? "" : ", ") + std::to_string(count) + what;
    }
    return skipped.empty() ? skipped : "Rows skipped: " + skipped;
}

std::string SkippedRowText(const SkippedRow& row)
{
    return "line " + std::to_string(row.line) + " (" + Printable(row.references) + "): skipped, " + row.reason;
}

std::string BoardNoticeText(const BoardNotice& notice)
{
    return "line " + std::to_string(notice.line) + ": " + notice.text;
}

std::string UnservedRowText(const BoardRow& row, const UnservedRow& unserved)
{
    std::ostringstream text;
    text << "line " << row.line << " (" << Printable(row.references) << "): no candidate serves "
         << ExactResistanceLabel(row.ohms) << " within " << row.allowancePercent << " %";
    // An infinite or NaN error means there is no nearest value to name, so the sentence then stops
    // after the allowance.
    if (std::isfinite(unserved.nearestErrorPercent)) {
        text << "; the nearest is " << ExactResistanceLabel(unserved.nearest) << " (" << unserved.nearestErrorPercent
             << " %)";
    }
    return text.str();
}

namespace {

// Text cells under their titles, columns parted by two blanks, numbers right-aligned, no blanks
// at the ends of lines.
void WriteAligned(const std::vector<std::vector<std::string>>& cells, const std::vector<bool>& numeric,
                  BufferedOutput& output)
{
    // All widths must be known before the first line is written, hence two passes over the cells.
    // A row may be shorter than `numeric` but never longer, as both vectors are indexed by its
    // columns.
    std::vector<size_t> widths(numeric.size(), 0);
    for (const std::vector<std::string>& row : cells) {
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    std::string& line = output.Text();
    for (const std::vector<std::string>& row : cells) {
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string padding(widths[c] - row[c].size(), ' ');
            if (c > 0) line += "  ";
            if (numeric[c]) line += padding;
            line += row[c];
            // In a column 5 wide, 4K7 gets two blanks after it as text and two before it as a
            // number. A text cell that ends its row gets none.
            if (!numeric[c] && c + 1 < row.size()) line += padding;
        }
        // An empty number in the last column still leaves its padding and the column gap behind.
        // If nothing but blanks is found, npos + 1 wraps to 0 and the whole text is erased.
        line.erase(line.find_last_not_of(' ') + 1);  // an empty last cell
        output.EndLine();
    }
}

}  // namespace

void WriteBoardCsv(const BoardListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    // This reference is used across the EndLine() calls below, so BufferedOutput must keep working
    // on the same string.
    std::string& line = output.Text();
    // The titles are plain words without commas or quotes, so they skip AppendCsvField, which the
    // cells go through.
    for (size_t c = 0; c < kBoardColumns.size(); ++c) line += std::string(c > 0 ? "," : "") + kBoardColumns[c].csv;
    output.EndLine();
    for (size_t r = 0; r < listing.board.rows.size(); ++r) {
        for (size_t c = 0; c < kBoardColumns.size(); ++c) {
            if (c > 0) line += ',';
            AppendCsvField(line, kBoardColumns[c].cell(listing.board.rows[r], listing.consolidation.rows[r]));
        }
        output.EndLine();
    }
}

void WriteBoardTable(const BoardListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& line = output.Text();
    line += BoardSummary(listing.board, listing.consolidation);
    output.EndLine();
    if (const std::string skipped = BoardSkippedRows(listing.board); !skipped.empty()) {
        line += skipped;
        output.EndLine();
    }
    line += "Values:";
    for (double value : listing.consolidation.values) line += " " + ExactResistanceLabel(value);
    output.EndLine();
    size_t onNetworks = 0;
    for (size_t r = 0; r < listing.board.rows.size(); ++r) {
        // Counts positions, not rows: a row of three resistors served by a series pair adds 3,
        // because each of them needs its own second footprint.
        if (listing.consolidation.rows[r].net != Combination::kSingle)
            onNetworks += listing.board.rows[r].positions.size();
    }
    if (onNetworks > 0) {
        line += "Positions on networks: " + std::to_string(onNetworks) + "; each needs a second footprint";
        output.EndLine();
    }
    output.EndLine();

    // The package and the tolerance only when the parts list names them.
    const std::vector<BoardRow>& rows = listing.board.rows;
    const bool packages
        = std::any_of(rows.begin(), rows.end(), [](const BoardRow& row) { return !row.package.empty(); });
    // The parts list decides whether the column appears, but its cells show the tolerance of the
    // serving, which may be unknown for some rows.
    const bool tolerances
        = std::any_of(rows.begin(), rows.end(), [](const BoardRow& row) { return row.tolerancePercent.has_value(); });
    // The titles, `numeric` and the cells of each row must grow in step and in the same order, as
    // WriteAligned matches them by position alone.
    std::vector<std::vector<std::string>> cells{{"References", "Value", "Allow %", "New part(s)", "Result", "Error %"}};
    std::vector<bool> numeric{false, false, true, false, true, true};
    // The comma operator puts both additions under the one condition, so title and alignment
    // cannot come apart.
    if (packages) cells[0].push_back("Package"), numeric.push_back(false);
    if (tolerances) cells[0].push_back("Tol %"), numeric.push_back(true);
    for (size_t r = 0; r < rows.size(); ++r) {
        const BoardRow& row = rows[r];
        const RowServing& serving = listing.consolidation.rows[r];
        cells.push_back({row.references, ExactResistanceLabel(row.ohms),
                         row.keep ? "keep" : General9(row.allowancePercent), BoardParts(serving),
                         General9(serving.result), General9(serving.errorPercent)});
        if (packages) cells.back().push_back(row.package);
        if (tolerances) cells.back().push_back(serving.tolerancePercent ? General9(*serving.tolerancePercent) : "");
    }
    WriteAligned(cells, numeric, output);
}

// Builds one object by hand, broken into lines for reading: the head, then each row on a line of
// its own, with the closing members after the last row. Two rows make three lines; a board without
// rows makes one.
void WriteBoardJson(const BoardListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& text = output.Text();
    const Consolidation& consolidation = listing.consolidation;
    text += "{\"positionsBefore\":" + std::to_string(listing.board.PositionCount()) + ",\"linesBefore\":"
        + std::to_string(listing.board.LineCount()) + ",\"linesAfter\":" + std::to_string(consolidation.linesAfter)
        + ",\"valuesBefore\":" + std::to_string(listing.board.ValueCount()) + ",\"valuesAfter\":"
        + std::to_string(consolidation.values.size()) + ",\"proven\":" + (consolidation.proven ? "true" : "false")
        + ",\"tiesSettled\":" + (consolidation.tiesSettled ? "true" : "false") + ",\"values\":[";
    for (size_t v = 0; v < consolidation.values.size(); ++v) {
        text += (v > 0 ? "," : "") + nlohmann::json(ExactResistanceLabel(consolidation.values[v])).dump();
    }
    text += "],\"rows\":[";
    for (size_t r = 0; r < listing.board.rows.size(); ++r) {
        // Ends the line before the row rather than after it, so the closing bracket and the
        // set-aside lists stay on the last row's line.
        output.EndLine();
        text += '{';
        for (size_t c = 0; c < kBoardColumns.size(); ++c) {
            text += std::string(c > 0 ? "," : "") + "\"" + kBoardColumns[c].json
                + "\":" + JsonCell(kBoardColumns[c], listing.board.rows[r], consolidation.rows[r]);
        }
        text += r + 1 < listing.board.rows.size() ? "}," : "}";
    }
    text += "]";
    // Must come after the rows array is closed and before the object is, because its text starts
    // with a comma and adds members to this object.
    AppendSetAside(listing.board, text);
    text += "}";
    output.EndLine();
}

void WriteSweepTable(const Board& board, const BoardSweep& sweep, std::ostream& out)
{
    BufferedOutput output(out);
    output.Text() += std::to_string(board.PositionCount()) + " positions, " + std::to_string(board.LineCount())
        + " BOM lines, " + std::to_string(board.ValueCount()) + " values before";
    output.EndLine();
    output.EndLine();
    std::vector<std::vector<std::string>> cells{{"Allowance %", "BOM lines", "Values", "Proven"}};
    for (const BoardSweepPoint& point : sweep.points) {
        const std::optional<Consolidation>& c = point.consolidation;
        // No consolidation means that some row cannot be served at this allowance; the point keeps
        // its line so that the table shows every allowance tried.
        if (!c) {
            cells.push_back({General9(point.allowancePercent), "", "", "none serves"});
            continue;
        }
        // An unproven count comes with its lower bound: 7 lines with a bound of 5 show "7" and "at
        // least 5", so the true minimum lies between them.
        cells.push_back({General9(point.allowancePercent), std::to_string(c->linesAfter),
                         std::to_string(c->values.size()),
                         c->proven ? "yes" : "at least " + std::to_string(c->fewestPossible)});
    }
    WriteAligned(cells, {true, true, true, false}, output);
}

void WriteSweepCsv(const BoardSweep& sweep, std::ostream& out)
{
    BufferedOutput output(out);
    output.Text() += "allow_pct,lines_after,values_after,proven,fewest_possible";
    output.EndLine();
    for (const BoardSweepPoint& point : sweep.points) {
        const std::optional<Consolidation>& c = point.consolidation;
        output.Text() += General9(point.allowancePercent) + ",";
        // Both branches must fill the four fields after the allowance. An allowance of 5 that
        // serves nothing gives "5,,,none,", with the counts and the bound empty.
        output.Text() += c ? std::to_string(c->linesAfter) + "," + std::to_string(c->values.size()) + ","
                + (c->proven ? "yes" : "no") + "," + std::to_string(c->fewestPossible)
                           : std::string(",,none,");
        output.EndLine();
    }
}

void WriteSweepJson(const Board& board, const BoardSweep& sweep, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& text = output.Text();
    text += "{\"positionsBefore\":" + std::to_string(board.PositionCount())
        + ",\"linesBefore\":" + std::to_string(board.LineCount())
        + ",\"valuesBefore\":" + std::to_string(board.ValueCount()) + ",\"sweep\":[";
    for (size_t p = 0; p < sweep.points.size(); ++p) {
        const std::optional<Consolidation>& c = sweep.points[p].consolidation;
        text += std::string(p > 0 ? "," : "") + "{\"allowPct\":" + General9(sweep.points[p].allowancePercent);
        if (!c) {
            // Keeps the same keys as a served point, so a reader need not test for missing
            // members. Here proven is false, where CSV says "none"; the null counts tell this case
            // from an unproven result.
            text += ",\"linesAfter\":null,\"valuesAfter\":null,\"proven\":false,\"fewestPossible\":null}";
            continue;
        }
        text += ",\"linesAfter\":" + std::to_string(c->linesAfter)
            + ",\"valuesAfter\":" + std::to_string(c->values.size()) + ",\"proven\":" + (c->proven ? "true" : "false")
            + ",\"fewestPossible\":" + std::to_string(c->fewestPossible) + "}";
    }
    text += "]}";
    output.EndLine();
}

}  // namespace zorvik
