#include "listing/NetworkListing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/networks/NetResult.h"
#include "listing/BufferedOutput.h"
#include "listing/CsvWriter.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

// What a cell shows. Values and deltas are written with nine decimals in csv and the table but
// in their shortest round-trip form in json; the network's tolerance has two decimals in both.
enum class Cell { kRank, kValue, kDelta, kLabel, kIndex, kNet, kNetTolerance, kTolerance };

constexpr int kToleranceDecimals = 2;
constexpr int kNoPosition = -1;

// One column of every format: its csv name and table title (nullptr where the format lacks it),
// json key, cell and, for the columns of one resistor, its position (0 for R1).
struct NetworkColumn {
    const char* csv;
    const char* json;
    const char* title;
    Cell cell;
    int position;
};

// In json's order; csv and the table keep it among the columns they have.
const std::array<NetworkColumn, 17> kNetworkColumns{{
    {"rank", "rank", "#", Cell::kRank, kNoPosition},
    {"value", "value", "Value", Cell::kValue, kNoPosition},
    {"delta", "delta", "Delta", Cell::kDelta, kNoPosition},
    {"r1", "r1", "R1", Cell::kLabel, 0},
    {"r2", "r2", "R2", Cell::kLabel, 1},
    {"r3", "r3", "R3", Cell::kLabel, 2},
    {"r4", "r4", "R4", Cell::kLabel, 3},
    {nullptr, "r1Index", nullptr, Cell::kIndex, 0},
    {nullptr, "r2Index", nullptr, Cell::kIndex, 1},
    {nullptr, "r3Index", nullptr, Cell::kIndex, 2},
    {nullptr, "r4Index", nullptr, Cell::kIndex, 3},
    {"net", "net", "Net", Cell::kNet, kNoPosition},
    {"tolerance", "tolerance", nullptr, Cell::kNetTolerance, kNoPosition},
    {nullptr, "r1Tolerance", nullptr, Cell::kTolerance, 0},
    {nullptr, "r2Tolerance", nullptr, Cell::kTolerance, 1},
    {nullptr, "r3Tolerance", nullptr, Cell::kTolerance, 2},
    {nullptr, "r4Tolerance", nullptr, Cell::kTolerance, 3},
}};

bool IsText(const NetworkColumn& column)
{
    return column.cell == Cell::kLabel || column.cell == Cell::kNet;
}

bool Shows(const NetworkColumn& column, size_t positions)
{
    return column.position < static_cast<int>(positions);
}

// The columns of one format for `positions` resistor positions: those with a name in it.
std::vector<const NetworkColumn*> ColumnsOf(const char* NetworkColumn::*name, size_t positions)
{
    std::vector<const NetworkColumn*> columns;
    for (const NetworkColumn& column : kNetworkColumns) {
        if (column.*name != nullptr && Shows(column, positions)) columns.push_back(&column);
    }
    return columns;
}

// Listed result `n` (from 0) as the cells read it.
struct ResultCells {
    ResultCells(const ResultListing& of, size_t n)
        : listing(of)
        , result(of.results[n])
        , rank(n + 1)
        , indices{result.r1, result.r2, result.r3, result.r4}
    {
    }

    // The table index of the resistor in `position`; -1 where the position is unused.
    int32_t Index(int position) const { return indices[static_cast<size_t>(position)]; }

    const ResultListing& listing;
    const NetResult& result;
    size_t rank;
    std::array<int32_t, ResistorTolerances::kPositions> indices;
};

// The cell writers below run for every cell of listings of over a hundred thousand rows: the ones
// marked inline are those GCC left out of line, which made csv and json a few per cent slower to
// write than straight code per format (bench/ListingBenchmarks.cpp).

template <typename Integer> void AppendInteger(std::string& out, Integer number)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// A number in its shortest round-trip form; null when it is not finite.
inline void AppendShortest(std::string& out, double number)
{
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char digits[32];  // the shortest form of any double needs at most 24 characters
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// A text cell: a resistor's label, empty where the position is unused, or the net's name.
inline std::string_view TextOf(const NetworkColumn& column, const ResultCells& cells)
{
    if (column.cell == Cell::kNet) return NetTypeName(cells.result.type);
    return cells.listing.labels.Of(cells.Index(column.position));
}

// A number cell as csv and the table write it.
inline void AppendFigure(std::string& out, const NetworkColumn& column, const ResultCells& cells)
{
    switch (column.cell) {
    case Cell::kRank: AppendInteger(out, cells.rank); break;
    case Cell::kValue: AppendFixed9(out, cells.result.value); break;
    case Cell::kDelta: AppendFixed9(out, cells.result.delta); break;
    case Cell::kNetTolerance: AppendFixed(out, cells.listing.tolerances.Net(cells.result), kToleranceDecimals); break;
    case Cell::kLabel:
    case Cell::kIndex:
    case Cell::kNet:
    case Cell::kTolerance: break;  // text cells, or cells of json alone
    }
}

// Appends the cell as the table writes it.
void AppendTableCell(std::string& out, const NetworkColumn& column, const ResultCells& cells)
{
    if (IsText(column)) {
        out += TextOf(column, cells);
    } else {
        AppendFigure(out, column, cells);
    }
}

// The JSON texts of the strings a listing repeats: the table's labels and the net names, each
// made once by nlohmann rather than once per result.
class JsonStrings {
public:
    explicit JsonStrings(const ResistorLabels& labels)
    {
        for (int32_t index = 0; index < labels.size(); ++index)
            labels_.push_back(nlohmann::json(labels.Of(index)).dump());
    }
    // The label of table entry `index` as a JSON string, null for -1.
    const std::string& Label(int32_t index) const { return index < 0 ? null_ : labels_[static_cast<size_t>(index)]; }
    const std::string& NetName(int32_t type)
    {
        auto [entry, added] = netNames_.try_emplace(type);
        if (added) entry->second = nlohmann::json(NetTypeName(type)).dump();
        return entry->second;
    }

private:
    std::vector<std::string> labels_;
    std::string null_ = "null";
    std::map<int32_t, std::string> netNames_;
};

void AppendJsonCell(std::string& out, const NetworkColumn& column, const ResultCells& cells, JsonStrings& strings)
{
    switch (column.cell) {
    case Cell::kValue: AppendShortest(out, cells.result.value); break;
    case Cell::kDelta: AppendShortest(out, cells.result.delta); break;
    case Cell::kLabel: out += strings.Label(cells.Index(column.position)); break;
    case Cell::kIndex: AppendInteger(out, cells.Index(column.position)); break;
    case Cell::kNet: out += strings.NetName(cells.result.type); break;
    case Cell::kTolerance: {
        const int32_t index = cells.Index(column.position);
        if (index < 0) {
            out += "null";
        } else {
            AppendShortest(out, cells.listing.tolerances.Of(column.position, index));
        }
        break;
    }
    case Cell::kRank:
    case Cell::kNetTolerance: AppendFigure(out, column, cells); break;
    }
}

}  // namespace

void WriteNetworkCsv(const ResultListing& listing, std::ostream& out)
{
    const std::vector<const NetworkColumn*> columns = ColumnsOf(&NetworkColumn::csv, ShownPositions(listing));
    BufferedOutput output(out);
    std::string& line = output.Text();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) line += ',';
        line += columns[c]->csv;
    }
    output.EndLine();
    for (size_t n = 0; n < listing.count; ++n) {
        const ResultCells cells(listing, n);
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c > 0) line += ',';
            if (IsText(*columns[c])) {
                AppendCsvField(line, TextOf(*columns[c], cells));
            } else {
                AppendFigure(line, *columns[c], cells);
            }
        }
        output.EndLine();
    }
}

std::vector<std::string> NetworkTitles(bool fourResistors)
{
    std::vector<std::string> titles;
    for (const NetworkColumn* column : ColumnsOf(&NetworkColumn::title, fourResistors ? 4 : 3))
        titles.emplace_back(column->title);
    return titles;
}

std::vector<std::string> NetworkRowCells(const ResultListing& listing, size_t n)
{
    const ResultCells cells(listing, n);
    std::vector<std::string> row;
    for (const NetworkColumn* column : ColumnsOf(&NetworkColumn::title, ShownPositions(listing)))
        AppendTableCell(row.emplace_back(), *column, cells);
    return row;
}

void WriteNetworkTable(const ResultListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& line = output.Text();
    if (listing.results.empty()) {
        line += "No network matches: the selected shapes and values gave no result.";
        output.EndLine();
        return;
    }
    const std::vector<const NetworkColumn*> columns = ColumnsOf(&NetworkColumn::title, ShownPositions(listing));
    // One flat block of cells, the titles first: a full listing has over a hundred thousand rows.
    std::vector<std::string> cells;
    cells.reserve((listing.count + 1) * columns.size());
    for (const NetworkColumn* column : columns) cells.emplace_back(column->title);
    for (size_t n = 0; n < listing.count; ++n) {
        const ResultCells result(listing, n);
        for (const NetworkColumn* column : columns) AppendTableCell(cells.emplace_back(), *column, result);
    }
    const size_t width = columns.size();
    std::vector<size_t> widths(width, 0);
    for (size_t row = 0; row < cells.size(); row += width) {
        for (size_t c = 0; c < width; ++c) widths[c] = std::max(widths[c], cells[row + c].size());
    }
    for (size_t row = 0; row < cells.size(); row += width) {
        for (size_t c = 0; c < width; ++c) {
            const std::string& cell = cells[row + c];
            const size_t padding = widths[c] - cell.size();
            if (c > 0) line += "  ";
            if (!IsText(*columns[c])) line.append(padding, ' ');
            line += cell;
            // The last column stays unpadded so that lines carry no trailing blanks.
            if (IsText(*columns[c]) && c + 1 < width) line.append(padding, ' ');
        }
        output.EndLine();
    }
    if (listing.count < listing.results.size()) {
        // --limit 0 is refused with a four-resistor shape, whose networks it also counts.
        line += "Showing " + std::to_string(listing.count) + " of " + std::to_string(listing.results.size())
            + (listing.fourResistors ? " results; a larger --limit prints more." : " results; --limit 0 prints all.");
        output.EndLine();
    }
}

void WriteNetworkJson(const ResultListing& listing, std::ostream& out)
{
    const std::vector<const NetworkColumn*> columns = ColumnsOf(&NetworkColumn::json, ShownPositions(listing));
    JsonStrings strings(listing.labels);
    BufferedOutput output(out);
    std::string& text = output.Text();
    text += "{\"required\":";
    AppendShortest(text, listing.required);
    text += ",\"mask\":";
    AppendInteger(text, listing.mask);
    text += ",\"total\":";
    AppendInteger(text, listing.results.size());
    text += ",\"results\":[";
    // Each cell's key with what stands before it, made once: {"rank": then ,"value": and so on.
    struct JsonField {
        std::string key;
        const NetworkColumn& column;
    };
    std::vector<JsonField> fields;
    for (const NetworkColumn* column : columns)
        fields.push_back({(fields.empty() ? "{\"" : ",\"") + std::string(column->json) + "\":", *column});
    for (size_t n = 0; n < listing.count; ++n) {
        output.EndLine();
        const ResultCells cells(listing, n);
        for (const JsonField& field : fields) {
            text += field.key;
            AppendJsonCell(text, field.column, cells, strings);
        }
        text += n + 1 < listing.count ? "}," : "}";
    }
    text += "]}";
    output.EndLine();
}

}  // namespace zorvik
