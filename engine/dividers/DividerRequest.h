#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/dividers/DividerMonteCarlo.h"
#include "engine/dividers/DividerSearch.h"
#include "engine/dividers/DividerTarget.h"

namespace zorvik {

// Everything a divider search is asked for besides the values of its legs, read and checked.
// Volts, amperes, ohms and percent.
struct DividerRequest {
    DividerTarget target;
    DividerLimits limits{};
    FeedbackSpread feedback{};  // feedback mode only
    std::optional<YieldRequest> yield{};  // a Monte Carlo run of every listed divider
    bool allDecades = false;  // list every decade of a divider, not only its best-ranked one
};

// The total's bounds when the request gives neither a total nor a current bound: what dividers
// are built of, and what keeps a listing from starting with ohms or gigaohms.
inline constexpr double kDefaultMinTotal = 1e3;
inline constexpr double kDefaultMaxTotal = 1e6;

// The inputs of a divider request, as the user wrote them; a caller gives the field its own name
// in a refusal (an option on the command line, a label in the window).
enum class DividerField {
    Target,  // the target as a whole: missing, or given in two ways at once
    Ratio,
    Vin,
    Vref,
    Vout,
    TotalMin,
    TotalMax,
    Total,  // both bounds together: MIN above MAX
    CurrentMin,
    CurrentMax,
    Current,
    VrefTolerance,
    VrefRangeMin,
    VrefRangeMax,
    VrefRange,
    PinCurrent,
    ParallelMin,
    ParallelMax,
    Parallel,
    Builds,
    Within,
    Seed,
};

// An input that cannot be used: which field, and why, in one line that names the text.
class DividerRequestError : public std::runtime_error {
public:
    DividerRequestError(DividerField field, const std::string& reason)
        : std::runtime_error(reason)
        , field_(field)
    {
    }
    DividerField Field() const { return field_; }

private:
    DividerField field_;
};

// Two bounds as written, each empty where left out.
struct BoundsText {
    std::string min;
    std::string max;
};

// "MIN..MAX" split at its dots, either side possibly empty; nullopt without the dots.
[[nodiscard]] std::optional<BoundsText> SplitBounds(std::string_view text);

// The inputs as written, nullopt where not given; ReadDividerRequest gives them meaning.
struct DividerRequestText {
    std::optional<std::string> ratio;
    std::optional<std::string> vin;
    std::optional<std::string> vref;
    std::optional<std::string> vout;
    // Neither total nor current: the total is bounded to kDefaultMinTotal..kDefaultMaxTotal;
    // both bounds empty: no bound at all.
    std::optional<BoundsText> total;
    std::optional<BoundsText> current;
    std::optional<std::string> vrefTolerance;
    std::optional<BoundsText> vrefRange;  // volts; either side left out keeps the typical Vref
    std::optional<std::string> pinCurrent;  // amperes, the feedback pin's largest current
    std::optional<BoundsText> parallel;  // ohms, of Rtop || Rbottom
    std::optional<std::string> builds;  // the Monte Carlo run's builds; needs `within`
    std::optional<std::string> within;
    std::optional<std::string> seed;
    bool allDecades = false;
};

// Most builds a Monte Carlo run takes: a thousand times the default, about a second a divider.
inline constexpr long long kMostBuilds = 10000000;

// Most builds of all listed dividers together a Monte Carlo run makes, so that none runs for hours.
inline constexpr double kMostBuildsInAll = 1e9;

// The ratios a divider can be asked for: values of 1 ohm to 1 gigaohm make none nearer 0 or 1.
inline constexpr double kSmallestRatio = 1e-9;
// Volts from this to its inverse keep every figure (current, power, worst case) a finite number.
inline constexpr double kLargestVolts = 1e100;
// The most current a feedback pin is taken to draw or give, in amperes.
inline constexpr double kLargestPinCurrent = 1.0;

// The request `text` describes: a ratio alone, Vin with Vout, or Vref with Vout. Throws
// DividerRequestError naming the first field at fault: a target missing, given twice over,
// unreadable, impossible (0 < k < 1 fails) or beyond what values make (k within kSmallestRatio
// of 0 or 1), volts outside 1/kLargestVolts..kLargestVolts; a number or bound that cannot be
// read (also one without a digit) or is not above 0 where it must be, or bounds with MIN above
// MAX; a current bound where the target has no voltage, a reference tolerance, range or pin
// current where it has no reference, a pin current above kLargestPinCurrent, a reference range that leaves out the
// typical Vref; a tolerance outside 0..kHighestTolerance (percentages may end in %); builds, limits or a seed without
// the others they need, builds outside 1..kMostBuilds, limits outside (0, 100] or a seed that is no whole number. The
// reference's spread is the wider of its tolerance and its range.
[[nodiscard]] DividerRequest ReadDividerRequest(const DividerRequestText& text);

}  // namespace zorvik
