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
    // JSON has no spelling for infinity or NaN, and std::to_chars would write "inf" or "nan",
    // which a parser rejects.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char digits[32];  // the shortest form of any double needs at most 24 characters
    // std::to_chars adds no terminating zero, so the pointer it returns marks where the text ends.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

template <typename Integer> void AppendInteger(std::string& out, Integer number)
{
    // A 64-bit integer takes at most 20 characters, sign included, so the conversion cannot run
    // out of room.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The JSON texts of the strings a listing repeats: the table's labels and the net names, each
// made once by nlohmann rather than once per result.
class JsonStrings {
public:
    explicit JsonStrings(const ResistorLabels& labels)
    {
        // Labels go in by table order, so a label's position here equals its table index.
        for (int32_t index = 0; index < labels.size(); ++index)
            labels_.push_back(nlohmann::json(labels.Of(index)).dump());
    }
    // The label of table entry `index` as a JSON string, null for -1.
    const std::string& Label(int32_t index) const { return index < 0 ? null_ : labels_[static_cast<size_t>(index)]; }
    const std::string& NetName(int32_t type)
    {
        // A type met for the first time gets an empty entry, filled on the next line. Map entries
        // do not move, so references returned earlier stay valid.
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
    // The comma comes first, so a key can follow a member but never open an object. The key is not
    // escaped and must need no escaping.
    out += ",\"";
    out += key;
    out += "\":";
}

// The keys of each resistor position's label, table index and tolerance, R1 to R4.
struct PositionKeys {
    const char* label;
    const char* index;
    const char* tolerance;
};
constexpr std::array<PositionKeys, ResistorTolerances::kPositions> kPositionKeys{{
    {"r1", "r1Index", "r1Tolerance"},
    {"r2", "r2Index", "r2Tolerance"},
    {"r3", "r3Index", "r3Tolerance"},
    {"r4", "r4Index", "r4Tolerance"},
}};

using PositionIndices = std::array<int32_t, ResistorTolerances::kPositions>;

// The network's tolerance as csv writes it ("%.2f", a valid JSON number), then each resistor's
// exactly, null where the position is unused.
void AppendTolerances(std::string& out, const NetResult& result, const PositionIndices& indices,
                      const ResistorTolerances& tolerances, size_t shown)
{
    AppendKey(out, "tolerance");
    AppendFixed(out, tolerances.Net(result), kToleranceDecimals);
    for (size_t position = 0; position < shown; ++position) {
        const int32_t index = indices[position];
        AppendKey(out, kPositionKeys[position].tolerance);
        if (index < 0) {
            out += "null";
        } else {
            AppendNumber(out, tolerances.Of(static_cast<int>(position), index));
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
    const PositionIndices indices{result.r1, result.r2, result.r3, result.r4};
    for (size_t position = 0; position < shown; ++position) {
        AppendKey(out, kPositionKeys[position].label);
        out += strings.Label(indices[position]);
    }
    for (size_t position = 0; position < shown; ++position) {
        AppendKey(out, kPositionKeys[position].index);
        AppendInteger(out, indices[position]);
    }
    AppendKey(out, "net");
    out += strings.NetName(result.type);
    AppendTolerances(out, result, indices, listing.tolerances, shown);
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
        // Ending the line before each result keeps the comma on the line of the result it follows.
        // Two results make three lines, the last ending in "]}"; none leave "[]}" on a single
        // line.
        output.EndLine();
        AppendResult(text, listing.results[n], n + 1, listing, strings);
        if (n + 1 < listing.count) text += ',';
    }
    text += "]}";
    output.EndLine();
}

}  // namespace zorvik
