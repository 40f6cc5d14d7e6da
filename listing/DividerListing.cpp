/*
 * Writes a list of voltage divider results as csv, an aligned text table or JSON, with one column
 * table driving all three. Each writer walks that table row by row, asks whether a column applies
 * to the listing, and calls the column's cell function for the text. Csv and JSON keep a place for
 * a column that does not apply, while the text table drops it. Output gathers in a buffer that is
 * passed to the stream in blocks and flushed when the writer returns.
 */
#include "listing/DividerListing.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "listing/BufferedOutput.h"
#include "listing/CsvWriter.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

// What the listing must have before a column carries figures: nothing, a target with a voltage, or
// a yield run.
enum class Applies { Always, WithVoltage, WithYield };

// One column of every format: its csv name, json key, table title and cell.
struct DividerColumn {
    const char* csv;
    const char* json;
    const char* title;
    Applies applies;
    bool label;  // a text (quoted in csv and json, left-aligned in tables), else a number
    // A plain function pointer, so the lambdas below cannot capture; the rank is passed in because
    // it comes from the row's place in the listing.
    std::string (*cell)(const DividerRow& row, size_t rank);
};

// A share of the yield in percent; csv's empty field where there was no run.
std::string YieldPercent(const DividerRow& row, double YieldShare::*share)
{
    // The member pointer picks which figure of the yield is printed; a share of 0.985 gives 98.5.
    return General9(row.yield ? 100.0 * (*row.yield).*share : 0.0);
}

// The order here is the column order of every format. The array size must match the entries:
// surplus ones do not compile, and missing ones would leave null pointers that the writers use.
const std::array<DividerColumn, 15> kDividerColumns{{
    {"rank", "rank", "#", Applies::Always, false, [](const DividerRow&, size_t rank) { return std::to_string(rank); }},
    {"ratio", "ratio", "Ratio", Applies::Always, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.ratio); }},
    {"error_pct", "errorPct", "Error %", Applies::Always, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.errorPercent); }},
    {"top", "top", "Top", Applies::Always, true, [](const DividerRow& row, size_t) { return row.top; }},
    {"bottom", "bottom", "Bottom", Applies::Always, true, [](const DividerRow& row, size_t) { return row.bottom; }},
    {"total", "total", "Total", Applies::Always, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.total); }},
    {"vout", "vout", "Vout", Applies::WithVoltage, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.output); }},
    {"vout_min", "voutMin", "Vout min", Applies::Always, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.worstCase.low); }},
    {"vout_max", "voutMax", "Vout max", Applies::Always, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.worstCase.high); }},
    {"current", "current", "Current", Applies::WithVoltage, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.current); }},
    {"p_top", "pTop", "P top", Applies::WithVoltage, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.topPower); }},
    {"p_bottom", "pBottom", "P bottom", Applies::WithVoltage, false,
     [](const DividerRow& row, size_t) { return General9(row.figures.bottomPower); }},
    {"yield_pct", "yieldPct", "Yield %", Applies::WithYield, false,
     [](const DividerRow& row, size_t) { return YieldPercent(row, &YieldShare::share); }},
    {"yield_low", "yieldLow", "Yield low", Applies::WithYield, false,
     [](const DividerRow& row, size_t) { return YieldPercent(row, &YieldShare::low); }},
    {"yield_high", "yieldHigh", "Yield high", Applies::WithYield, false,
     [](const DividerRow& row, size_t) { return YieldPercent(row, &YieldShare::high); }},
}};

// Depends on the listing alone, never on a row, so a column is filled or left out for all rows
// alike.
bool AppliesTo(const DividerColumn& column, const DividerListing& listing)
{
    switch (column.applies) {
    case Applies::Always: return true;
    case Applies::WithVoltage: return listing.target.HasVoltage();
    case Applies::WithYield: return listing.hasYield;
    }
    return false;
}

// The table's title of a column: without a voltage the worst-case range is one of ratios.
std::string TitleOf(const DividerColumn& column, const DividerListing& listing)
{
    const std::string_view title = column.title;
    constexpr std::string_view kVout = "Vout ";
    // The trailing blank in the prefix matters: "Vout min" becomes "Ratio min", while a bare
    // "Vout" does not match and keeps its title.
    if (listing.target.HasVoltage() || !title.starts_with(kVout)) return std::string(title);
    return std::string("Ratio ").append(title.substr(kVout.size()));
}

const char* ModeName(DividerMode mode)
{
    switch (mode) {
    case DividerMode::Ratio: return "ratio";
    case DividerMode::VinVout: return "vin-vout";
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case DividerMode::Feedback: break;
    }
    return "feedback";
}

// A volt figure of the target for json, null where the mode has none.
std::string VoltsOrNull(double volts)
{
    // Zero or less counts as not given.
    return volts > 0 ? General9(volts) : "null";
}

}  // namespace

void WriteDividerCsv(const DividerListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    // A reference to the buffer's own string; EndLine may empty that string, but the reference
    // stays valid for the next line.
    std::string& line = output.Text();
    for (size_t c = 0; c < kDividerColumns.size(); ++c) {
        if (c > 0) line += ',';
        line += kDividerColumns[c].csv;
    }
    output.EndLine();
    for (size_t n = 0; n < listing.rows.size(); ++n) {
        for (size_t c = 0; c < kDividerColumns.size(); ++c) {
            // The comma is written before the column is tested, so a column that does not apply
            // leaves an empty field and every line keeps as many fields as the header.
            if (c > 0) line += ',';
            if (AppliesTo(kDividerColumns[c], listing))
                AppendCsvField(line, kDividerColumns[c].cell(listing.rows[n], n + 1));
        }
        output.EndLine();
    }
}

void WriteDividerTable(const DividerListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& line = output.Text();
    // Without rows the table is one sentence, chosen by whether the default total was in force;
    // csv still writes its header and JSON an empty array.
    if (listing.rows.empty()) {
        line += listing.defaultTotal
            ? "No divider matches with a total of 1k to 1M, the default without --total or --current; "
              "--total any lifts it."
            : "No divider matches: the legs' values and the bounds give no divider.";
        output.EndLine();
        return;
    }
    std::vector<const DividerColumn*> shown;
    for (const DividerColumn& column : kDividerColumns) {
        if (AppliesTo(column, listing)) shown.push_back(&column);
    }
    // All cells are made before any is written, since a column's width depends on its longest one.
    // Row 0 holds the titles, so listing row n lands at n + 1.
    std::vector<std::vector<std::string>> cells(listing.rows.size() + 1);
    for (const DividerColumn* column : shown) cells.front().push_back(TitleOf(*column, listing));
    for (size_t n = 0; n < listing.rows.size(); ++n) {
        for (const DividerColumn* column : shown) cells[n + 1].push_back(column->cell(listing.rows[n], n + 1));
    }
    std::vector<size_t> widths(shown.size(), 0);
    for (const std::vector<std::string>& row : cells) {
        // The title "Error %" has 7 characters and a cell "-0.826446" has 9, so that column
        // becomes 9 wide.
        for (size_t c = 0; c < shown.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    for (const std::vector<std::string>& row : cells) {
        for (size_t c = 0; c < shown.size(); ++c) {
            // Cannot underflow, as the width is the largest size in the column.
            const std::string padding(widths[c] - row[c].size(), ' ');
            if (c > 0) line += "  ";
            // Numbers are padded on the left so that they align right; labels get their padding
            // after the text.
            if (!shown[c]->label) line += padding;
            line += row[c];
            // The last column stays unpadded so that lines carry no trailing blanks.
            if (shown[c]->label && c + 1 < shown.size()) line += padding;
        }
        output.EndLine();
    }
}

void WriteDividerJson(const DividerListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& text = output.Text();
    const DividerTarget& target = listing.target;
    text += std::string("{\"mode\":\"") + ModeName(target.Mode()) + "\",\"ratio\":" + General9(target.Ratio())
        + ",\"vin\":" + VoltsOrNull(target.Vin()) + ",\"vref\":" + VoltsOrNull(target.Vref())
        + ",\"vout\":" + (target.HasVoltage() ? General9(target.Output()) : "null") + ",\"results\":[";
    for (size_t n = 0; n < listing.rows.size(); ++n) {
        // Ends the line before each result, which puts each on its own line and lets a long
        // listing flush along the way.
        output.EndLine();
        text += '{';
        for (size_t c = 0; c < kDividerColumns.size(); ++c) {
            const DividerColumn& column = kDividerColumns[c];
            text += std::string(c > 0 ? "," : "") + "\"" + column.json + "\":";
            // The key stays with a null value, so every result object has the same keys.
            if (!AppliesTo(column, listing)) {
                text += "null";
            } else if (column.label) {
                // The library adds the quotes and escapes the label; numbers go in unquoted as the
                // cell function wrote them.
                text += nlohmann::json(column.cell(listing.rows[n], n + 1)).dump();
            } else {
                text += column.cell(listing.rows[n], n + 1);
            }
        }
        // No comma after the last result, because JSON does not allow a trailing one.
        text += n + 1 < listing.rows.size() ? "}," : "}";
    }
    text += "]}";
    output.EndLine();
}

}  // namespace zorvik
