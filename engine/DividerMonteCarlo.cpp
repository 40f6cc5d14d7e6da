/*
 * Simulates many builds of one divider with randomly deviating parts, then summarises the outputs
 * as a yield or a histogram. SimulateOutputs draws factors for the top leg, the bottom leg and, in
 * feedback mode, the reference, and lets the target compute each output. The other two functions
 * work on any list of outputs.
 */
#include "engine/DividerMonteCarlo.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/TruncatedNormal.h"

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
        // With a tolerance of 5 percent and a drawn deviation of -0.4, the factor is 1 + 0.05 *
        // -0.4 = 0.98.
        const double first = 1.0 + leg_.resistors[0].tolerance / 100.0 * deviation(generator);
        // A single leg takes no second draw, so the leg shapes affect which random numbers later
        // draws receive.
        const double second = leg_.count > 1 ? 1.0 + leg_.resistors[1].tolerance / 100.0 * deviation(generator) : 1.0;
        return leg_.OhmsScaled(first, second);
    }

private:
    // Held by reference: the LegParts must outlive this object.
    const LegParts& leg_;
};

}  // namespace

std::vector<double> SimulateOutputs(const DividerTarget& target, const LegParts& top, const LegParts& bottom,
                                    const MonteCarloSettings& settings)
{
    // The generator and the distribution start afresh on each call, so the same seed and inputs
    // repeat the same outputs; reordering the draws below would change them.
    std::mt19937_64 generator(settings.seed);
    TruncatedNormal deviation;
    const LegDraw topDraw(top);
    const LegDraw bottomDraw(bottom);
    const bool drawReference = target.Mode() == DividerMode::Feedback && settings.referenceTolerance > 0;
    std::vector<double> outputs(static_cast<size_t>(std::max(settings.builds, 0)));
    for (double& output : outputs) {
        const double topOhms = topDraw.Ohms(generator, deviation);
        const double bottomOhms = bottomDraw.Ohms(generator, deviation);
        const double reference = drawReference ? 1.0 + settings.referenceTolerance / 100.0 * deviation(generator) : 1.0;
        output = target.OutputOf(topOhms, bottomOhms, reference);
    }
    return outputs;
}

double YieldWithin(const std::vector<double>& outputs, double targetOutput, double withinPercent)
{
    // Without this, an empty list would divide zero by zero.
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
    // With no bins or an empty range, the counts stay empty and nothing is tallied.
    if (bins < 1 || !(low < high)) return histogram;
    histogram.counts.assign(static_cast<size_t>(bins), 0);
    const double binsPerUnit = bins / (high - low);
    for (double output : outputs) {
        if (output < low) {
            ++histogram.below;
        } else if (output > high) {
            ++histogram.above;
        } else {
            // An output equal to `high` would fall one past the end: for 0 to 10 in 5 bins, 10 *
            // 0.5 = 5, which is lowered to bin 4.
            const auto bin = std::min(static_cast<size_t>((output - low) * binsPerUnit), histogram.counts.size() - 1);
            ++histogram.counts[bin];
        }
    }
    return histogram;
}

}  // namespace zorvik
