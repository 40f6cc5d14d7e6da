/*
 * Estimates how a divider's output spreads by building it many times with random part values.
 * ForEachBuild makes the builds and hands each output to a callback: SimulateOutputs stores them,
 * in the form YieldWithin and HistogramOf take, while SimulateYield counts those inside the limits
 * and gives the count to WilsonShare. One generator serves the top leg, the bottom leg and then
 * the reference, so changing the order of the draws changes the outputs a seed gives.
 */
#include "engine/dividers/DividerMonteCarlo.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/dividers/TruncatedNormal.h"

namespace zorvik {

namespace {

// Draws the factor each resistor of one leg is off by in one build.
class LegDraw {
public:
    explicit LegDraw(const LegParts& leg)
        : leg_(leg)
    {
    }

    template <class Generator> double Ohms(Generator& generator, TruncatedNormal& deviation) const
    {
        // A tolerance of 5 percent and a deviation of -0.4 give the factor 1 - 0.05 * 0.4 = 0.98.
        const double first = 1.0 + leg_.resistors[0].tolerance / 100.0 * deviation(generator);
        // A single resistor draws no second deviation, so the draws used per build depend on the
        // legs' shapes.
        const double second = leg_.count > 1 ? 1.0 + leg_.resistors[1].tolerance / 100.0 * deviation(generator) : 1.0;
        return leg_.OhmsScaled(first, second);
    }

private:
    const LegParts& leg_;
};

// Builds between two looks at the stop request: well under a millisecond.
constexpr int kBuildsBetweenLooks = 1024;

// Hands the output of each of `settings.builds` random builds to `use`, in order; false when a
// stop requested on `stop` ended the builds first.
template <class Use>
bool ForEachBuild(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                  const MonteCarloSettings& settings, const Use& use, std::stop_token stop = {})
{
    std::mt19937_64 generator(settings.seed);
    TruncatedNormal deviation;
    const LegDraw topDraw(top);
    const LegDraw bottomDraw(bottom);
    const double below = 1.0 - settings.feedback.referenceLow;
    const double above = settings.feedback.referenceHigh - 1.0;
    // With no spread on either side the reference takes no draw, and the generator serves the
    // resistors alone.
    const bool drawReference = target.Mode() == DividerMode::Feedback && (below > 0 || above > 0);
    // In blocks, so that the builds themselves look at nothing else.
    for (int first = 0; first < settings.builds; first += kBuildsBetweenLooks) {
        if (stop.stop_requested()) return false;
        // The last block may be short: 10000 builds run as nine blocks of 1024 and one of 784.
        const int end = std::min(settings.builds, first + kBuildsBetweenLooks);
        for (int build = first; build < end; ++build) {
            const double topOhms = topDraw.Ohms(generator, deviation);
            const double bottomOhms = bottomDraw.Ohms(generator, deviation);
            double reference = 1.0;
            if (drawReference) {
                const double z = deviation(generator);
                // The two sides may differ: with limits 0.98 and 1.03, a deviation of -0.5 gives
                // 0.99 and one of 0.5 gives 1.015.
                reference += z * (z < 0 ? below : above);
            }
            use(target.OutputOf(topOhms, bottomOhms, reference));
        }
    }
    return true;
}

}  // namespace

std::vector<double> SimulateOutputs(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                                    const MonteCarloSettings& settings)
{
    std::vector<double> outputs;
    // A negative count would turn into a huge size, so it reserves nothing, just as the loop then
    // makes no builds.
    outputs.reserve(static_cast<size_t>(std::max(settings.builds, 0)));
    ForEachBuild(target, top, bottom, settings, [&](double output) { outputs.push_back(output); });
    return outputs;
}

YieldShare WilsonShare(uint64_t inside, uint64_t builds)
{
    if (builds == 0) return {};
    // The 97.5th percentile of the standard normal distribution.
    constexpr double z = 1.959963984540054;
    const double n = static_cast<double>(builds);
    const double share = static_cast<double>(inside) / n;
    const double z2n = z * z / n;
    // For 95 of 100 builds the centre is about 0.933 and the half width 0.045, so the interval
    // runs from about 0.888 to 0.979, not evenly around 0.95.
    const double centre = (share + z2n / 2) / (1 + z2n);
    const double half = z / (1 + z2n) * std::sqrt(share * (1 - share) / n + z2n / (4 * n));
    return {share, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

YieldShare SimulateYield(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                         const YieldRequest& request, std::stop_token stop)
{
    const double low = target.Output() * (1.0 - request.withinPercent / 100.0);
    const double high = target.Output() * (1.0 + request.withinPercent / 100.0);
    uint64_t inside = 0;
    const bool whole = ForEachBuild(
        target, top, bottom, request.settings,
        [&](double output) { inside += output >= low && output <= high ? 1 : 0; }, std::move(stop));
    // The count of a stopped run is dropped, as its share would rest on fewer builds than were
    // asked for.
    if (!whole) return {};
    return WilsonShare(inside, static_cast<uint64_t>(std::max(request.settings.builds, 0)));
}

double YieldWithin(const std::vector<double>& outputs, double targetOutput, double withinPercent)
{
    if (outputs.empty()) return 0.0;
    const double low = targetOutput * (1.0 - withinPercent / 100.0);
    const double high = targetOutput * (1.0 + withinPercent / 100.0);
    const auto inside
        = std::count_if(outputs.begin(), outputs.end(), [&](double output) { return output >= low && output <= high; });
    return static_cast<double>(inside) / static_cast<double>(outputs.size());
}

OutputHistogram HistogramOf(const std::vector<double>& outputs, double low, double high, int bins)
{
    OutputHistogram histogram{low, high, {}, 0, 0};
    // Written as a negated comparison so that a limit that is not a number is turned away too.
    if (bins < 1 || !(low < high)) return histogram;
    histogram.counts.assign(static_cast<size_t>(bins), 0);
    const double binsPerUnit = bins / (high - low);
    for (double output : outputs) {
        if (output < low) {
            ++histogram.below;
        } else if (output > high) {
            ++histogram.above;
        } else {
            // An output equal to `high` would land one past the end: from 0 to 10 in 5 bins, 10 *
            // 0.5 = 5, which the minimum brings back to bin 4.
            const auto bin = std::min(static_cast<size_t>((output - low) * binsPerUnit), histogram.counts.size() - 1);
            ++histogram.counts[bin];
        }
    }
    return histogram;
}

}  // namespace zorvik
