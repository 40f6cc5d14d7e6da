/*
 * Lays out results as text columns, each as wide as its widest cell. Titles and listed results are
 * all turned into strings first, because the widths must be known before the first line is
 * written. Each line is then built in the output buffer's own text and finished by EndLine.
 */
#include "cli/TableWriter.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/networks/NetResult.h"
#include "listing/BufferedOutput.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

constexpr size_t kColumns = 8;
constexpr std::array<const char*, kColumns> kTitles{"#", "Value", "Delta", "R1", "R2", "R3", "R4", "Net"};
// Indexed like kTitles; the cells set in CellsOf follow the same column order.
constexpr std::array<bool, kColumns> kRightAligned{true, true, true, false, false, false, false, false};
constexpr size_t kR4Column = 6;  // shown only when a four-resistor shape was asked
constexpr const char* kGap = "  ";

using Row = std::array<std::string, kColumns>;

Row CellsOf(const ResultListing& listing, size_t n)
{
    const NetResult& result = listing.results[n];
    Row row;
    row[0] = std::to_string(n + 1);
    AppendFixed9(row[1], result.value);
    AppendFixed9(row[2], result.delta);
    row[3] = listing.labels.Of(result.r1);
    row[4] = listing.labels.Of(result.r2);
    row[5] = listing.labels.Of(result.r3);
    row[kR4Column] = listing.labels.Of(result.r4);
    row[7] = NetTypeName(result.type);
    return row;
}

// Each width must be at least its cell's size, or the unsigned subtraction would wrap to a huge
// padding. WriteTable ensures this by measuring the same rows it prints. With width 5, a cell
// "4.7" gets two blanks, before it in a right-aligned column and after it otherwise.
void AppendRow(std::string& line, const Row& row, const std::array<size_t, kColumns>& widths,
               const std::vector<size_t>& shown)
{
    for (size_t column : shown) {
        const std::string& cell = row[column];
        const std::string padding(widths[column] - cell.size(), ' ');
        if (column > 0) line += kGap;
        if (kRightAligned[column]) line += padding;
        line += cell;
        // The last column stays unpadded so that lines carry no trailing blanks.
        if (!kRightAligned[column] && column + 1 < kColumns) line += padding;
    }
}

}  // namespace

void WriteTable(const ResultListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& line = output.Text();
    if (listing.results.empty()) {
        line += "No network matches: the selected shapes and values gave no result.";
        output.EndLine();
        return;
    }

    std::vector<Row> rows;
    rows.reserve(listing.count + 1);
    // The titles are an ordinary first row, so they count towards the widths and a column is never
    // narrower than its caption.
    rows.push_back(Row{});
    std::copy(kTitles.begin(), kTitles.end(), rows.front().begin());
    // Reads the first `count` results, so `count` must not exceed the number of results held.
    for (size_t n = 0; n < listing.count; ++n) rows.push_back(CellsOf(listing, n));

    std::vector<size_t> shown;
    for (size_t column = 0; column < kColumns; ++column) {
        // Leaving R4 out here is enough: its cells are still filled and measured, but AppendRow
        // visits only the columns in `shown`.
        if (column != kR4Column || listing.fourResistors) shown.push_back(column);
    }
    std::array<size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (size_t column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    for (const Row& row : rows) {
        AppendRow(line, row, widths, shown);
        output.EndLine();
    }
    // With 1000 listed of 2500 held, the line begins "Showing 1000 of 2500"; a complete listing
    // gets no such line.
    if (listing.count < listing.results.size()) {
        // --limit 0 is refused with a four-resistor shape, whose networks it also counts.
        line += "Showing " + std::to_string(listing.count) + " of " + std::to_string(listing.results.size())
            + (listing.fourResistors ? " results; a larger --limit prints more." : " results; --limit 0 prints all.");
        output.EndLine();
    }
}

}  // namespace zorvik
