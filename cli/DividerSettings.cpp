#include "cli/DividerSettings.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "cli/UsageError.h"
#include "engine/PrintableText.h"
#include "engine/SiQuantity.h"
#include "engine/StockList.h"
#include "engine/ValueReading.h"

namespace zorvik {

namespace {

const char* const kTargetForms = "--ratio K, --vin V --vout V, or --vref V --vout V";

// A number with an optional SI prefix that must be positive and finite.
double ReadPositive(const std::string& text, const char* argument, const char* unit)
{
    double value = 0.0;
    if (!ReadSiQuantity(text, value)) {
        throw UsageError(argument,
                         "cannot read " + Quoted(text) + "; write a number of " + unit
                             + " with an optional prefix p, n, u, m, k or M (" + kQuantityExamples + ")");
    }
    if (!(std::isfinite(value) && value > 0)) {
        throw UsageError(argument, Quoted(text) + " is not above 0 " + unit);
    }
    return value;
}

DividerTarget ReadTarget(const DividerCommandLine& line)
{
    const char* argument = "--vout";
    try {
        if (line.ratio) {
            argument = "--ratio";
            if (line.vin || line.vout || line.vref) {
                throw UsageError("--ratio", "stands alone; give one of " + std::string(kTargetForms));
            }
            double ratio = 0.0;
            if (!ReadSiQuantity(*line.ratio, ratio)) {
                throw UsageError("--ratio", "cannot read " + Quoted(*line.ratio) + "; write a number such as 0.275");
            }
            return DividerTarget::FromRatio(ratio);
        }
        if (line.vin && line.vref) {
            throw UsageError("--vin",
                             "and --vref exclude each other: --vin V --vout V for a divider, "
                             "--vref V --vout V for a regulator's feedback");
        }
        if (!line.vout) {
            const char* given = line.vin ? "--vin" : line.vref ? "--vref" : nullptr;
            if (given == nullptr) throw UsageError("the target", "missing; give one of " + std::string(kTargetForms));
            throw UsageError("--vout", std::string("missing; ") + given + " needs --vout");
        }
        if (line.vin) {
            return DividerTarget::FromVinVout(ReadPositive(*line.vin, "--vin", "volts"),
                                              ReadPositive(*line.vout, "--vout", "volts"));
        }
        if (line.vref) {
            return DividerTarget::FromFeedback(ReadPositive(*line.vref, "--vref", "volts"),
                                               ReadPositive(*line.vout, "--vout", "volts"));
        }
        throw UsageError("--vout", "needs --vin (a divider) or --vref (a regulator's feedback)");
    } catch (const DividerTargetError& error) {
        throw UsageError(argument, error.what());
    }
}

// MIN..MAX with either bound left out, each read by `read`; MIN not above MAX.
void ReadBounds(const std::string& text, const char* argument, const std::function<double(std::string_view)>& read,
                double& min, double& max)
{
    const size_t dots = text.find("..");
    if (dots == std::string::npos) {
        throw UsageError(argument, Quoted(text) + " is not a range MIN..MAX; either bound may be left out");
    }
    const std::string_view minText = std::string_view(text).substr(0, dots);
    const std::string_view maxText = std::string_view(text).substr(dots + 2);
    if (!minText.empty()) min = read(minText);
    if (!maxText.empty()) max = read(maxText);
    if (min > max) throw UsageError(argument, "MIN is above MAX in " + Quoted(text));
}

void ReadTotal(const std::string& text, DividerLimits& limits)
{
    ReadBounds(
        text, "--total",
        [&](std::string_view bound) {
            double ohms = 0.0;
            const ResistanceTextFault fault = ReadValueText(bound, LowercaseM::kRefused, ohms);
            if (fault == ResistanceTextFault::kLowercaseM) {
                throw UsageError("--total",
                                 "the bound " + Quoted(bound) + " in " + Quoted(text)
                                     + " holds a lowercase m: " + kLowercaseMAdvice);
            }
            if (fault != ResistanceTextFault::kNone) {
                throw UsageError("--total",
                                 "cannot read the bound " + Quoted(bound) + " in " + Quoted(text)
                                     + "; write it like a resistance (" + kResistanceExamples + ")");
            }
            return ohms;
        },
        limits.minTotal, limits.maxTotal);
}

void ReadCurrent(const std::string& text, DividerLimits& limits)
{
    ReadBounds(
        text, "--current",
        [](std::string_view bound) { return ReadPositive(std::string(bound), "--current", "amperes"); },
        limits.minCurrent, limits.maxCurrent);
}

double ReadPercent(const std::string& text, const char* argument, double highest)
{
    double percent = 0.0;
    if (!ReadSiQuantity(text, percent) || !(percent >= 0 && percent <= highest)) {
        throw UsageError(argument,
                         Quoted(text) + " is not a percentage from 0 to " + std::to_string(static_cast<int>(highest)));
    }
    return percent;
}

// A whole number from `lowest` to `highest`, without sign or blanks.
template <class Number>
Number ReadWhole(const std::string& text, const char* argument, Number lowest, Number highest, const char* what)
{
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest) {
        throw UsageError(argument, Quoted(text) + " is not " + what);
    }
    return value;
}

std::optional<YieldRequest> ReadYield(const DividerCommandLine& line, double referenceTolerance)
{
    if (!line.mc) {
        if (line.within) throw UsageError("--within", "needs --mc N, the number of random builds");
        if (line.seed) throw UsageError("--seed", "needs --mc N, the number of random builds");
        return std::nullopt;
    }
    if (!line.within) throw UsageError("--mc", "needs --within P, the output limits in percent of the target");
    YieldRequest request;
    request.settings.builds = static_cast<int>(
        ReadWhole<long long>(*line.mc, "--mc", 1, kMostBuilds, "a number of builds from 1 to 10000000"));
    request.withinPercent = ReadPercent(*line.within, "--within", 100);
    if (request.withinPercent == 0) throw UsageError("--within", "0 % keeps no build; give a percentage above 0");
    if (line.seed) {
        request.settings.seed = ReadWhole<uint64_t>(*line.seed, "--seed", 0, UINT64_MAX, "a whole number from 0 up");
    }
    request.settings.referenceTolerance = referenceTolerance;
    return request;
}

bool ReadPairs(const std::string& text)
{
    if (text == "1") return false;
    if (text == "2") return true;
    throw UsageError("--legs",
                     Quoted(text)
                         + " is not 1 or 2; accepted: 1 (one resistor a leg) or 2 (at most two, "
                           "in series or in parallel)");
}

}  // namespace

DividerSettings ReadDividerSettings(const DividerCommandLine& line)
{
    DividerSettings settings{.target = ReadTarget(line)};
    settings.top = line.top.value_or("e24");
    settings.bottom = line.bottom.value_or(settings.top);
    settings.pairs = ReadPairs(line.legs.value_or("1"));
    if (line.total) ReadTotal(*line.total, settings.limits);
    if (line.current) {
        if (!settings.target.HasVoltage()) {
            throw UsageError("--current", "needs a voltage; give --vin V --vout V or --vref V --vout V");
        }
        ReadCurrent(*line.current, settings.limits);
    }
    if (line.vrefTolerance) {
        if (settings.target.Mode() != DividerMode::Feedback) {
            throw UsageError("--vref-tolerance", "applies to a reference only; give --vref V --vout V");
        }
        settings.referenceTolerance = ReadPercent(*line.vrefTolerance, "--vref-tolerance", kHighestTolerance);
    }
    settings.yield = ReadYield(line, settings.referenceTolerance);
    settings.limit = ReadLimit(line.limit.value_or("1000"));
    settings.format = ReadFormat(line.format.value_or("table"));
    return settings;
}

}  // namespace zorvik
