#include "cli/CalcSettings.h"

#include <charconv>
#include <cmath>
#include <string>

#include "cli/NetShapes.h"
#include "cli/UsageError.h"
#include "engine/networks/FourResistorSearch.h"
#include "engine/support/PrintableText.h"
#include "engine/values/ValueReading.h"

namespace zorvik {

namespace {

double ReadRequired(const std::string& text)
{
    double required = 0.0;
    if (!ReadValueText(text, required)) {
        throw UsageError("REQUIRED",
                         "cannot read " + Quoted(text) + "; write digits with at most one decimal separator "
                             + AcceptedSeparators() + " and one letter R, k, M or G, the unit ohm or \u03A9 optional ("
                             + kResistanceExamples + ")");
    }
    // The window's field reads "", "." and "k" as 0 ohms; from a script they are more likely an
    // empty variable than a request for 0, so they are refused rather than calculated.
    if (text.find_first_of("0123456789") == std::string::npos) {
        throw UsageError("REQUIRED",
                         Quoted(text) + " holds no digit; give the required resistance, such as " + kValueExamples);
    }
    // Hundreds of digits read as infinity, which no network can approach.
    if (!std::isfinite(required)) {
        throw UsageError("REQUIRED",
                         Quoted(text)
                             + " is too large to calculate with; give the required resistance, "
                               "such as "
                             + kValueExamples);
    }
    return required;
}

// With a four-resistor shape --limit is how many networks the search finds: "all" would be
// billions of them, and more than the search keeps would only cost time and memory.
size_t CheckFourResistorLimit(size_t limit)
{
    constexpr size_t kMost = FourResistorRequest::kMostNetworks;
    if (limit == 0 || limit > kMost) {
        throw UsageError("--limit",
                         std::to_string(limit) + " networks cannot be listed with a four-resistor shape; give 1 to "
                             + std::to_string(kMost) + " (the best N are found exactly)");
    }
    return limit;
}

}  // namespace

size_t ReadLimit(const std::string& text)
{
    size_t limit = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, limit);
    // from_chars takes no sign or blank, so "-1", "+5" and " 5" are refused with the rest.
    if (text.empty() || error != std::errc() || stop != end) {
        throw UsageError("--limit", Quoted(text) + " is not a count of results; accepted: a whole number, 0 for all");
    }
    return limit;
}

OutputFormat ReadFormat(const std::string& text)
{
    if (text == "table") return OutputFormat::Table;
    if (text == "csv") return OutputFormat::Csv;
    if (text == "json") return OutputFormat::Json;
    throw UsageError("--format", "unknown format " + Quoted(text) + "; accepted: table, csv, json");
}

CalcSettings ReadCalcSettings(const CommandLine& line)
{
    CalcSettings settings;
    settings.required = ReadRequired(line.required);
    settings.mask = ParseNetShapes(line.nets, "--nets");
    settings.limit = ReadLimit(line.limit);
    if (settings.FourResistors()) settings.limit = CheckFourResistorLimit(settings.limit);
    settings.format = ReadFormat(line.format);
    settings.timing = line.timing;
    return settings;
}

}  // namespace zorvik
