#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerTarget.h"
#include "engine/dividers/DividerTolerance.h"

namespace zorvik {

// How many random builds of a divider to make, and from which seed.
struct MonteCarloSettings {
    static constexpr uint64_t kDefaultSeed = 20240613;

    int builds = 10000;
    uint64_t seed = kDefaultSeed;
    // How far the reference may lie from its typical value; feedback mode only, ignored
    // elsewhere. The pin current is left out: a datasheet gives its bound, not its spread.
    FeedbackSpread feedback{};
};

// A Monte Carlo run as a user asks for it: the builds and the output limits, ± `withinPercent`
// of the target, that a build must keep to count towards the yield.
struct YieldRequest {
    MonteCarloSettings settings;  // builds, seed and the reference's tolerance
    double withinPercent = 0.0;
};

// The outputs of `settings.builds` random builds of a divider of `top` and `bottom` legs (in
// ratio mode their ratios): each resistor's value is its nominal value times 1 + t * z, t its
// tolerance and z drawn from TruncatedNormal (sigma 1/3, cut at +-1), the reference likewise in
// feedback mode: its typical value times 1 + z * (1 - referenceLow) for z below 0, else
// 1 + z * (referenceHigh - 1). The generator is a std::mt19937_64 started from `settings.seed` for every
// divider, so the same divider and settings always give the same outputs, whatever other
// dividers were simulated before.
[[nodiscard]] std::vector<double> SimulateOutputs(const DividerTarget& target, const LegParts& top,
                                                  const LegParts& bottom, const MonteCarloSettings& settings);

// The share (0 to 1) of `outputs` that lie within +-`withinPercent` of `targetOutput`, limits
// included; 0 for no outputs.
[[nodiscard]] double YieldWithin(const std::vector<double>& outputs, double targetOutput, double withinPercent);

// A share of builds with its 95 % Wilson score interval, each 0 to 1.
struct YieldShare {
    double share = 0.0;
    double low = 0.0;
    double high = 0.0;
};

// The share `inside / builds` and its 95 % Wilson score interval, which stays within 0..1 and
// keeps its width at shares of 0 and 1, where the normal approximation collapses; all 0 for no
// builds.
[[nodiscard]] YieldShare WilsonShare(uint64_t inside, uint64_t builds);

// The yield of the builds SimulateOutputs makes, within +-`request.withinPercent` of the target
// output, counted as they are made rather than stored. A stop requested on `stop` ends it within
// 1024 builds with a share of no builds.
[[nodiscard]] YieldShare SimulateYield(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                                       const YieldRequest& request, std::stop_token stop = {});

// How `outputs` spread over equal bins from `low` to `high`: counts[i] holds the outputs of bin
// i, [low + i * w, low + (i + 1) * w) with w = (high - low) / bins, the last bin closed at
// `high`; outputs outside low..high are counted in `below` and `above`. What a window draws the
// distribution of outputs from, with the output limits beside it.
struct OutputHistogram {
    double low = 0.0;
    double high = 0.0;
    std::vector<uint32_t> counts;
    uint32_t below = 0;
    uint32_t above = 0;
};
// `bins` at least 1 and `low` < `high`, else the histogram holds no bins and counts nothing.
[[nodiscard]] OutputHistogram HistogramOf(const std::vector<double>& outputs, double low, double high, int bins);

}  // namespace zorvik
