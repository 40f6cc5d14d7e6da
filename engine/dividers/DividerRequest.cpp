/*
 * Turns the text a user typed for a divider search into checked numbers, or throws a
 * DividerRequestError naming the field to correct. ReadDividerRequest reads the target first,
 * because whether current bounds and reference inputs are allowed depends on its mode. Limits,
 * feedback spread and yield settings follow, the yield taking over the spread just read. Small
 * readers, one for each kind of quantity, do the parsing and range checks, and each leaves through
 * Refuse at the first fault, so no partly filled request reaches the caller.
 */
#include "engine/dividers/DividerRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/support/PrintableText.h"
#include "engine/values/SiQuantity.h"
#include "engine/values/StockList.h"
#include "engine/values/ValueReading.h"

namespace zorvik {

namespace {

// Ends each failed check in this file. Because it never returns, the code after a check may take
// the value as good, and ReadTarget can finish on a call to it without a return statement.
[[noreturn]] void Refuse(DividerField field, const std::string& reason)
{
    throw DividerRequestError(field, reason);
}

// Lets the readers give text such as "k" or "V" its own message before parsing. The cast is needed
// because isdigit is undefined for negative values, which the bytes of a character such as Ω can
// be where char is signed.
bool HasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A number with an optional SI prefix that must be finite; `unit` names what it counts.
double ReadNumber(std::string_view text, DividerField field, const char* unit)
{
    double value = 0.0;
    if (text.empty()) Refuse(field, std::string("empty; enter a number of ") + unit);
    if (!HasDigit(text)) Refuse(field, Quoted(text) + " has no digit; enter a number of " + unit);
    // A successful read is not enough: an infinite value would pass later checks such as "above
    // 0", so it is refused here with the unreadable ones.
    if (!ReadSiQuantity(text, value) || !std::isfinite(value)) {
        Refuse(field,
               "cannot read " + Quoted(text) + "; write a number of " + unit
                   + " with an optional prefix p, n, u, m, k or M (" + kQuantityExamples + ")");
    }
    return value;
}

// Volts written as engineers write them, with or without the V: 12, 3.3V, 800 mV, 1.2 kV.
double ReadVolts(std::string_view text, DividerField field)
{
    constexpr const char* kVoltExamples = "12, 3.3 V, 800 mV, 800m, 1.2 kV";
    double volts = 0.0;
    if (text.empty()) Refuse(field, std::string("empty; enter volts, such as ") + kVoltExamples);
    if (!HasDigit(text)) Refuse(field, Quoted(text) + " has no digit; enter volts, such as " + kVoltExamples);
    if (!ReadSiQuantity(text, "V", volts) || !std::isfinite(volts)) {
        Refuse(field,
               "cannot read " + Quoted(text) + "; write volts with an optional prefix p, n, u, m, k or M and V ("
                   + kVoltExamples + ")");
    }
    // Comes before the range check below so that zero and negative volts get the plainer message.
    // Written as a negated comparison, it would refuse a NaN too.
    if (!(volts > 0)) Refuse(field, Quoted(text) + " is not above 0 volts");
    // Beyond these no divider's figures (current, power, worst case) stay finite.
    if (volts > kLargestVolts || volts < 1 / kLargestVolts) {
        Refuse(field, Quoted(text) + " lies beyond the volts a divider's figures can be worked out for");
    }
    return volts;
}

// Accepts 0 itself, which suits a pin current: a pin that draws nothing is a valid input.
double ReadNonNegative(std::string_view text, DividerField field, const char* unit)
{
    const double value = ReadNumber(text, field, unit);
    if (!(value >= 0)) Refuse(field, Quoted(text) + " is below 0 " + unit);
    return value;
}

// Refuses 0 as well as negative numbers. Current bounds go through here, as the search divides a
// voltage by them.
double ReadPositive(std::string_view text, DividerField field, const char* unit)
{
    const double value = ReadNumber(text, field, unit);
    if (!(value > 0)) Refuse(field, Quoted(text) + " is not above 0 " + unit);
    return value;
}

// Reads ohms by the rules for resistor values, not by those of ReadNumber. Left-out bounds never
// get here, since ReadBounds skips empty text.
double ReadResistance(std::string_view text, DividerField field)
{
    double ohms = 0.0;
    if (!HasDigit(text))
        Refuse(field, Quoted(text) + " has no digit; write it like a resistance (" + kValueExamples + ")");
    // Beside volts and amperes, where m is milli, 10m meaning 10 MΩ would be a silent wrong part.
    const ResistanceTextFault fault = ReadValueText(text, LowercaseM::kRefused, ohms);
    // Told apart from other unreadable text so that the message can say what to write instead of
    // the m.
    if (fault == ResistanceTextFault::kLowercaseM)
        Refuse(field, Quoted(text) + " holds a lowercase m: " + kLowercaseMAdvice);
    if (fault != ResistanceTextFault::kNone || !std::isfinite(ohms)) {
        Refuse(field, "cannot read " + Quoted(text) + "; write it like a resistance (" + kResistanceExamples + ")");
    }
    return ohms;
}

// A percentage from 0 to `highest`, 0 itself only where `zeroAllowed`; a % sign may follow.
double ReadPercent(std::string_view text, DividerField field, double highest, bool zeroAllowed)
{
    // Takes off one % at most, so "5%" and "5" both give 5, while "%" alone leaves nothing and is
    // refused as empty by ReadNumber.
    const std::string_view number = text.ends_with('%') ? text.substr(0, text.size() - 1) : text;
    const double percent = ReadNumber(number, field, "percent");
    // The result stays in percent, not a fraction: 2 means 2 %. Both ends are inclusive, except
    // that 0 is refused where `zeroAllowed` is false.
    if (!(percent >= 0 && percent <= highest) || (percent == 0 && !zeroAllowed)) {
        Refuse(field,
               Quoted(text) + " is not a percentage " + (zeroAllowed ? "from 0" : "above 0") + " up to "
                   + std::to_string(static_cast<int>(highest)));
    }
    return percent;
}

// A whole number from `lowest` to `highest`, without sign or blanks.
template <class Number>
Number ReadWhole(const std::string& text, DividerField field, Number lowest, Number highest, const char* what)
{
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the text counts only if it was
    // used up: "1e6" stops at the e and is refused. It also skips no blanks, takes no plus sign
    // and reports a number too large for the type as an error.
    if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest) {
        Refuse(field, Quoted(text) + " is not " + what);
    }
    return value;
}

// Bounds with either side left out; MIN not above MAX.
template <class Read>
void ReadBounds(const BoundsText& text, DividerField minField, DividerField maxField, DividerField both,
                const Read& read, double& min, double& max)
{
    // A side left out keeps what the caller put in `min` or `max` beforehand, so these must hold
    // meaningful defaults before the call.
    if (!text.min.empty()) min = read(text.min, minField);
    if (!text.max.empty()) max = read(text.max, maxField);
    // Equal bounds pass and pin the quantity to one value.
    if (min > max) Refuse(both, "MIN " + Quoted(text.min) + " is above MAX " + Quoted(text.max));
}

// Picks one of three forms by which inputs are present, and settles clashes and gaps before
// reading any voltage. The order of the checks matters: once Vin with Vref and a missing Vout are
// ruled out, only one form can match.
DividerTarget ReadTarget(const DividerRequestText& text)
{
    const char* const forms = "give a ratio alone, Vin with Vout, or Vref with Vout";
    // The field blamed if the target's factory functions throw: Vout, unless a ratio was given.
    // Refusals made by Refuse are of another type and pass the handler below with their own field.
    DividerField field = DividerField::Vout;
    try {
        if (text.ratio) {
            field = DividerField::Ratio;
            if (text.vin || text.vout || text.vref) Refuse(DividerField::Ratio, std::string("stands alone; ") + forms);
            const double ratio = ReadNumber(*text.ratio, DividerField::Ratio, "Vout/Vin, such as 0.275");
            // isnormal turns away 0 and numbers too small for a double's full precision. A
            // negative ratio gets past it and is left to FromRatio.
            if (!std::isnormal(ratio)) Refuse(DividerField::Ratio, Quoted(*text.ratio) + " is not a ratio above 0");
            return DividerTarget::FromRatio(ratio);
        }
        if (text.vin && text.vref) {
            Refuse(DividerField::Vin,
                   "and Vref exclude each other: Vin with Vout for a divider, Vref with Vout for "
                   "a regulator's feedback");
        }
        if (!text.vout) {
            if (!text.vin && !text.vref) Refuse(DividerField::Target, std::string("missing; ") + forms);
            Refuse(DividerField::Vout, std::string("missing; ") + (text.vin ? "Vin" : "Vref") + " needs Vout");
        }
        if (text.vin) {
            return DividerTarget::FromVinVout(ReadVolts(*text.vin, DividerField::Vin),
                                              ReadVolts(*text.vout, DividerField::Vout));
        }
        if (text.vref) {
            return DividerTarget::FromFeedback(ReadVolts(*text.vref, DividerField::Vref),
                                               ReadVolts(*text.vout, DividerField::Vout));
        }
        // Reached when Vout was given alone, with neither Vin nor Vref.
        Refuse(DividerField::Vout, "needs Vin (a divider) or Vref (a regulator's feedback)");
    } catch (const DividerTargetError& error) {
        // Every value was read: what remains is a ratio outside 0 < k < 1.
        Refuse(field, error.what());
    }
}

// Of the two voltages of a target whose ratio no values make, the one to correct: for a ratio
// near 0 the one more decades away from a volt (Vin = 1e99 with Vout = 3.3 is Vin's fault, Vout
// = 1e-12 from 12 V is Vout's), for a ratio near 1 Vout, which then nearly equals the other.
DividerField UnreachableField(const DividerTarget& target)
{
    // Expects a target with voltages; the caller deals with a plain ratio itself, as that has no
    // second field to blame.
    const DividerField other = target.Mode() == DividerMode::Feedback ? DividerField::Vref : DividerField::Vin;
    const double otherVolts = target.Mode() == DividerMode::Feedback ? target.Vref() : target.Vin();
    if (target.Ratio() > 0.5) return DividerField::Vout;
    // Compares distances from 1 V in decades: Vin = 1e99 lies 99 away and Vout = 3.3 about 0.5, so
    // Vin is named. A tie goes to Vout.
    return std::abs(std::log10(otherVolts)) > std::abs(std::log10(target.Output())) ? other : DividerField::Vout;
}

// The target, refused where no values of 1 ohm to 1 gigaohm come near its ratio.
DividerTarget ReadReachableTarget(const DividerRequestText& text)
{
    const DividerTarget target = ReadTarget(text);
    if (target.Ratio() < kSmallestRatio || target.Ratio() > 1 - kSmallestRatio) {
        Refuse(target.Mode() == DividerMode::Ratio ? DividerField::Ratio : UnreachableField(target),
               "asks for a ratio Vout/Vin nearer 0 or 1 than 1e-9, which no values of 1 ohm to 1 gigaohm make");
    }
    return target;
}

// The reference's spread from its tolerance, its range and the pin current; feedback mode only.
FeedbackSpread ReadFeedback(const DividerRequestText& text, const DividerTarget& target)
{
    const bool feedback = target.Mode() == DividerMode::Feedback;
    const std::pair<const std::optional<std::string>&, DividerField> given[]
        = {{text.vrefTolerance, DividerField::VrefTolerance}, {text.pinCurrent, DividerField::PinCurrent}};
    // Misplaced inputs are refused before any is read, so a tolerance given with Vin is reported
    // as not applying even if its text is unreadable too.
    for (const auto& [value, field] : given) {
        if (value && !feedback) Refuse(field, "applies to a reference only; give Vref and Vout");
    }
    if (text.vrefRange && !feedback) Refuse(DividerField::VrefRange, "applies to a reference only; give Vref and Vout");
    FeedbackSpread spread;
    if (text.vrefTolerance) {
        spread = FeedbackSpread::OfTolerance(
            ReadPercent(*text.vrefTolerance, DividerField::VrefTolerance, kHighestTolerance, true));
    }
    if (text.vrefRange) {
        // Both start at the typical Vref, so a side left out adds no spread in that direction.
        double low = target.Vref();
        double high = target.Vref();
        ReadBounds(*text.vrefRange, DividerField::VrefRangeMin, DividerField::VrefRangeMax, DividerField::VrefRange,
                   ReadVolts, low, high);
        if (low > target.Vref() || high < target.Vref()) {
            Refuse(DividerField::VrefRange, "leaves out the typical Vref; give MIN at or below it and MAX at or above");
        }
        // The spread is held as factors of the typical Vref, and each side widens on its own. With
        // Vref 0.8 V, a range of 0.78 to 0.81 V gives 0.975 and 1.0125; beside tolerance factors
        // of 0.98 and 1.02 the result is 0.975 to 1.02.
        spread.referenceLow = std::min(spread.referenceLow, low / target.Vref());
        spread.referenceHigh = std::max(spread.referenceHigh, high / target.Vref());
    }
    if (text.pinCurrent) {
        spread.pinCurrent = ReadNonNegative(*text.pinCurrent, DividerField::PinCurrent, "amperes");
        // Through a top leg of up to gigaohms, a larger one would make the worst case overflow.
        if (spread.pinCurrent > kLargestPinCurrent) {
            Refuse(DividerField::PinCurrent, Quoted(*text.pinCurrent) + " is above 1 A, more than a feedback pin's");
        }
    }
    return spread;
}

// The number of builds switches the run on. Without it the other two inputs are refused rather
// than ignored, and with it the output limits are required while the seed stays optional.
std::optional<YieldRequest> ReadYield(const DividerRequestText& text, const FeedbackSpread& feedback)
{
    if (!text.builds) {
        if (text.within) Refuse(DividerField::Within, "needs a number of random builds");
        if (text.seed) Refuse(DividerField::Seed, "needs a number of random builds");
        return std::nullopt;
    }
    if (!text.within) Refuse(DividerField::Builds, "needs the output limits in percent of the target");
    YieldRequest request;
    // Read as long long and checked against the limits first, so the cast to int cannot lose
    // anything: 10000000 fits.
    request.settings.builds = static_cast<int>(ReadWhole<long long>(*text.builds, DividerField::Builds, 1, kMostBuilds,
                                                                    "a number of builds from 1 to 10000000"));
    request.withinPercent = ReadPercent(*text.within, DividerField::Within, 100, false);
    if (text.seed) {
        request.settings.seed
            = ReadWhole<uint64_t>(*text.seed, DividerField::Seed, 0, UINT64_MAX, "a whole number from 0 up");
    }
    request.settings.feedback = feedback;
    return request;
}

}  // namespace

// Splits at the first pair of dots and checks nothing else: "1k..10k" gives "1k" and "10k", ".."
// gives two empty sides, and "1...5" gives "1" and ".5".
std::optional<BoundsText> SplitBounds(std::string_view text)
{
    const size_t dots = text.find("..");
    if (dots == std::string_view::npos) return std::nullopt;
    return BoundsText{std::string(text.substr(0, dots)), std::string(text.substr(dots + 2))};
}

DividerRequest ReadDividerRequest(const DividerRequestText& text)
{
    DividerRequest request{.target = ReadReachableTarget(text)};
    request.allDecades = text.allDecades;
    DividerLimits& limits = request.limits;
    // A current bound alone turns the defaults off because it already limits the total: 12 V at
    // 100 uA to 1 mA means 12k to 120k.
    if (!text.total && !text.current) {
        limits.minTotal = kDefaultMinTotal;
        limits.maxTotal = kDefaultMaxTotal;
    }
    if (text.total) {
        ReadBounds(*text.total, DividerField::TotalMin, DividerField::TotalMax, DividerField::Total, ReadResistance,
                   limits.minTotal, limits.maxTotal);
    }
    if (text.current) {
        if (!request.target.HasVoltage()) Refuse(DividerField::Current, "needs a voltage: Vin or Vref, and Vout");
        // An entered bound must be above 0, yet a MIN left out keeps the limit's own 0, which the
        // search turns into an infinite upper bound for the bottom leg.
        ReadBounds(
            *text.current, DividerField::CurrentMin, DividerField::CurrentMax, DividerField::Current,
            [](std::string_view bound, DividerField field) { return ReadPositive(bound, field, "amperes"); },
            limits.minCurrent, limits.maxCurrent);
    }
    if (text.parallel) {
        ReadBounds(*text.parallel, DividerField::ParallelMin, DividerField::ParallelMax, DividerField::Parallel,
                   ReadResistance, limits.minParallel, limits.maxParallel);
    }
    // Called in every mode, since it is also what refuses reference inputs given without a Vref.
    request.feedback = ReadFeedback(text, request.target);
    request.yield = ReadYield(text, request.feedback);
    return request;
}

}  // namespace zorvik
