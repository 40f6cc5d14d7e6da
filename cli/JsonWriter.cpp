#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/networks/NetResult.h"
#include "listing/BufferedOutput.h"
#include "listing/CsvWriter.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

namespace {

void AppendNumber(std::string& out, double number)
{
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char digits[32];  // the shortest form of any double needs at most 24 characters
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

template <typename Integer> void AppendInteger(std::string& out, Integer number)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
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

void AppendKey(std::string& out, const char* key)
{
    out += ",\"";
    out += key;
    out += "\":";
}

// The network's tolerance as csv writes it ("%.2f", a valid JSON number), then each resistor's
// exactly, null where the position is unused.
void AppendTolerances(std::string& out, const NetResult& result, const ResistorTolerances& tolerances, size_t shown)
{
    AppendKey(out, "tolerance");
    AppendFixed(out, tolerances.Net(result), kToleranceDecimals);
    const std::array<std::pair<const char*, int32_t>, ResistorTolerances::kPositions> positions{
        {{"r1Tolerance", result.r1},
         {"r2Tolerance", result.r2},
         {"r3Tolerance", result.r3},
         {"r4Tolerance", result.r4}}};
    for (int position = 0; position < static_cast<int>(shown); ++position) {
        const auto& [key, index] = positions[static_cast<size_t>(position)];
        AppendKey(out, key);
        if (index < 0) {
            out += "null";
        } else {
            AppendNumber(out, tolerances.Of(position, index));
        }
    }
}

void AppendResult(std::string& out, const NetResult& result, size_t rank, const ResultListing& listing,
                  JsonStrings& strings)
{
    out += "{\"rank\":";
    AppendInteger(out, rank);
    AppendKey(out, "value");
    AppendNumber(out, result.value);
    AppendKey(out, "delta");
    AppendNumber(out, result.delta);
    const size_t shown = ShownPositions(listing);
    const std::array<std::pair<const char*, int32_t>, ResistorTolerances::kPositions> labels{
        {{"r1", result.r1}, {"r2", result.r2}, {"r3", result.r3}, {"r4", result.r4}}};
    for (size_t position = 0; position < shown; ++position) {
        AppendKey(out, labels[position].first);
        out += strings.Label(labels[position].second);
    }
    const std::array<std::pair<const char*, int32_t>, ResistorTolerances::kPositions> indices{
        {{"r1Index", result.r1}, {"r2Index", result.r2}, {"r3Index", result.r3}, {"r4Index", result.r4}}};
    for (size_t position = 0; position < shown; ++position) {
        AppendKey(out, indices[position].first);
        AppendInteger(out, indices[position].second);
    }
    AppendKey(out, "net");
    out += strings.NetName(result.type);
    AppendTolerances(out, result, listing.tolerances, shown);
    out += '}';
}

}  // namespace

void WriteJson(const ResultListing& listing, std::ostream& out)
{
    JsonStrings strings(listing.labels);
    BufferedOutput output(out);
    std::string& text = output.Text();
    text += "{\"required\":";
    AppendNumber(text, listing.required);
    text += ",\"mask\":";
    AppendInteger(text, listing.mask);
    text += ",\"total\":";
    AppendInteger(text, listing.results.size());
    text += ",\"results\":[";
    for (size_t n = 0; n < listing.count; ++n) {
        output.EndLine();
        AppendResult(text, listing.results[n], n + 1, listing, strings);
        if (n + 1 < listing.count) text += ',';
    }
    text += "]}";
    output.EndLine();
}

}  // namespace zorvik
