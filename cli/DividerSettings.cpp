/*
 * Turns the typed divider options into DividerSettings. Ranges are split into their two bounds,
 * ReadDividerRequest in the engine interprets everything that describes the divider itself, and
 * the selections, legs, limit and format are added here with their defaults. The engine reports
 * errors by field; they are translated into the option the user typed, both while reading and when
 * RunDividerCommand meets such an error during the search.
 */
#include "cli/DividerSettings.h"

#include "cli/UsageError.h"
#include "engine/support/PrintableText.h"

namespace zorvik {

namespace {

// The option a field of the request is given by.
const char* OptionOf(DividerField field)
{
    // A range has fields for its lower bound, its upper bound and the pair, and all three lead to
    // one option. Seed leaves the switch for the final return, so a field added without a case of
    // its own would be reported as --seed.
    switch (field) {
    case DividerField::Target: return "the target";
    case DividerField::Ratio: return "--ratio";
    case DividerField::Vin: return "--vin";
    case DividerField::Vref: return "--vref";
    case DividerField::Vout: return "--vout";
    case DividerField::TotalMin:
    case DividerField::TotalMax:
    case DividerField::Total: return "--total";
    case DividerField::CurrentMin:
    case DividerField::CurrentMax:
    case DividerField::Current: return "--current";
    case DividerField::VrefTolerance: return "--vref-tolerance";
    case DividerField::VrefRangeMin:
    case DividerField::VrefRangeMax:
    case DividerField::VrefRange: return "--vref-range";
    case DividerField::PinCurrent: return "--fb-current";
    case DividerField::ParallelMin:
    case DividerField::ParallelMax:
    case DividerField::Parallel: return "--parallel";
    case DividerField::Builds: return "--mc";
    case DividerField::Within: return "--within";
    case DividerField::Seed: break;
    }
    return "--seed";
}

// The word that lifts --total's default bounds.
const char* const kAnyTotal = "any";

// An option not given yields nullopt, whereas text that is no range throws, so a mistyped range is
// never taken for a missing one.
std::optional<BoundsText> BoundsOf(const std::optional<std::string>& text, const char* option)
{
    if (!text) return std::nullopt;
    std::optional<BoundsText> bounds = SplitBounds(*text);
    if (!bounds) throw UsageError(option, Quoted(*text) + " is not a range MIN..MAX; either bound may be left out");
    return bounds;
}

DividerRequest ReadRequest(const DividerCommandLine& line)
{
    // The initializers go by position and many neighbours share a type, so swapping two, such as
    // vref and vout, would still compile and exchange their options. For --total, "any" passes a
    // BoundsText that is present but empty, while a missing option passes nullopt; that keeps
    // lifted bounds apart from default ones.
    const DividerRequestText text{line.ratio,
                                  line.vin,
                                  line.vref,
                                  line.vout,
                                  line.total == kAnyTotal ? BoundsText{} : BoundsOf(line.total, "--total"),
                                  BoundsOf(line.current, "--current"),
                                  line.vrefTolerance,
                                  BoundsOf(line.vrefRange, "--vref-range"),
                                  line.fbCurrent,
                                  BoundsOf(line.parallel, "--parallel"),
                                  line.mc,
                                  line.within,
                                  line.seed,
                                  line.allDecades.has_value()};
    try {
        return ReadDividerRequest(text);
    } catch (const DividerRequestError& error) {
        ThrowAsUsageError(error);
    }
}

// The text is compared exactly, so 02 or a 2 with a blank is refused too.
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

void ThrowAsUsageError(const DividerRequestError& error)
{
    throw UsageError(OptionOf(error.Field()), error.what());
}

DividerSettings ReadDividerSettings(const DividerCommandLine& line)
{
    // The request is read first, so its errors are reported before those of --legs, --limit and
    // --format.
    DividerSettings settings{.request = ReadRequest(line)};
    settings.top = line.top.value_or("e24");
    // The fallback is the top selection already resolved, so this must follow the line above:
    // --top e96 alone gives e96 for both legs, and neither option gives e24 for both.
    settings.bottom = line.bottom.value_or(settings.top);
    settings.pairs = ReadPairs(line.legs.value_or("1"));
    settings.limit = ReadLimit(line.limit.value_or("1000"));
    settings.format = ReadFormat(line.format.value_or("table"));
    return settings;
}

}  // namespace zorvik
