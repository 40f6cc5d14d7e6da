#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerMonteCarlo.h"
#include "engine/dividers/DividerTarget.h"
#include "engine/dividers/DividerTolerance.h"
#include "engine/dividers/TruncatedNormal.h"
#include "tests/engine/dividers/DividerTestSupport.h"

using namespace zorvik;

namespace {

// Allowed distance of a share measured over n builds from its true value p: five standard
// deviations of the binomial share, sqrt(p (1 - p) / n).
double BinomialBound(double p, size_t n)
{
    return 5 * std::sqrt(p * (1 - p) / static_cast<double>(n));
}

// With exact resistors, only the reference moves the output: Vout = nominal * (1 + p z), z the
// truncated normal (sigma 1/3, cut at 1). Within +-w of the target for |z| <= w / p, so the yield
// is erf(w / p / (sigma sqrt 2)) / erf(1 / (sigma sqrt 2)).
TEST(DividerMonteCarlo, YieldMeetsTheTruncatedNormalsShareWithinABinomialBound)
{
    const DividerTarget target = DividerTarget::FromFeedback(0.8, 3.2);  // 30k over 10k exactly
    const LegParts top = Parts(Combination::kSingle, 30000, 0);
    const LegParts bottom = Parts(Combination::kSingle, 10000, 0);
    const double sigmaRoot2 = std::sqrt(2.0) / 3;
    struct Case {
        double referenceTolerance;
        double within;
    };
    for (const Case c : {Case{1.0, 0.5}, Case{2.0, 0.3}, Case{1.0, 0.9}}) {
        MonteCarloSettings settings;
        settings.feedback = FeedbackSpread::OfTolerance(c.referenceTolerance);
        const std::vector<double> outputs = SimulateOutputs(target, top, bottom, settings);
        ASSERT_EQ(outputs.size(), 10000u);
        const double expected = std::erf(c.within / c.referenceTolerance / sigmaRoot2) / std::erf(1 / sigmaRoot2);
        EXPECT_NEAR(YieldWithin(outputs, target.Output(), c.within), expected, BinomialBound(expected, outputs.size()))
            << "reference " << c.referenceTolerance << " %, within " << c.within << " %";
    }
}

// Every build stays inside the worst case, for every leg shape and mode; so a limit that holds
// the worst case yields 100 %.
TEST(DividerMonteCarlo, EveryBuildLiesWithinTheWorstCase)
{
    const LegParts legs[] = {Parts(Combination::kSingle, 8200, 5), Parts(Combination::kSeries, 2200, 1, 1000, 5),
                             Parts(Combination::kParallel, 6800, 2, 4700, 1)};
    const DividerTarget targets[]
        = {DividerTarget::FromVinVout(12, 5), DividerTarget::FromFeedback(1.25, 2.5), DividerTarget::FromRatio(0.5)};
    MonteCarloSettings settings;
    settings.builds = 2000;
    settings.feedback = FeedbackSpread::OfTolerance(1);
    for (const DividerTarget& target : targets) {
        for (const LegParts& top : legs) {
            for (const LegParts& bottom : legs) {
                const OutputRange range = WorstCaseOutput(target, top, bottom, FeedbackSpread::OfTolerance(1));
                const std::vector<double> outputs = SimulateOutputs(target, top, bottom, settings);
                const auto [lowest, highest] = std::minmax_element(outputs.begin(), outputs.end());
                EXPECT_GE(*lowest, range.low);
                EXPECT_LE(*highest, range.high);
                // The builds do spread: a simulation that ignored the tolerances would pass the above.
                EXPECT_LT(*lowest, *highest);
                const double nominal = target.OutputOf(top.Ohms(), bottom.Ohms());
                const double widest = std::max(range.high / nominal - 1, 1 - range.low / nominal) * 100;
                EXPECT_EQ(YieldWithin(outputs, nominal, widest * 1.000001), 1.0);
            }
        }
    }
}

// Known 95 % Wilson score intervals: half of 100, and none or all of 10, where the interval
// keeps its width at the end of the scale.
struct WilsonCase {
    const char* what;
    uint64_t inside;
    uint64_t builds;
    double low;
    double high;
};

const WilsonCase kWilsonCases[] = {
    {"half of the builds", 50, 100, 0.40383, 0.59617},
    {"none of the builds", 0, 10, 0.0, 0.27753},
    {"all of the builds", 10, 10, 0.72247, 1.0},
    {"no builds at all", 0, 0, 0.0, 0.0},
};

TEST(DividerYield, WilsonIntervalMeetsTheKnownBounds)
{
    for (const WilsonCase& c : kWilsonCases) {
        const YieldShare share = WilsonShare(c.inside, c.builds);
        EXPECT_NEAR(share.low, c.low, 5e-6) << c.what;
        EXPECT_NEAR(share.high, c.high, 5e-6) << c.what;
        if (c.builds > 0) {
            EXPECT_DOUBLE_EQ(share.share, static_cast<double>(c.inside) / c.builds) << c.what;
        }
    }
}

// With exact resistors and a reference off by up to 1 %, the share within 0.5 % is the truncated
// normal's (see above); the counted yield's interval holds it, and its share is what the stored
// outputs give.
TEST(DividerYield, CountedYieldsIntervalHoldsTheKnownShare)
{
    const DividerTarget target = DividerTarget::FromFeedback(0.8, 3.2);
    const LegParts top = Parts(Combination::kSingle, 30000, 0);
    const LegParts bottom = Parts(Combination::kSingle, 10000, 0);
    YieldRequest request;
    request.settings.builds = 20000;
    request.settings.feedback = FeedbackSpread::OfTolerance(1);
    request.withinPercent = 0.5;
    const double sigmaRoot2 = std::sqrt(2.0) / 3;
    const double expected = std::erf(0.5 / sigmaRoot2) / std::erf(1 / sigmaRoot2);
    const YieldShare yield = SimulateYield(target, top, bottom, request);
    EXPECT_LE(yield.low, expected);
    EXPECT_GE(yield.high, expected);
    EXPECT_LT(yield.high - yield.low, 0.02);
    EXPECT_EQ(yield.share, YieldWithin(SimulateOutputs(target, top, bottom, request.settings), 3.2, 0.5));
}

TEST(DividerMonteCarlo, TheSeedDecidesTheBuilds)
{
    const DividerTarget target = DividerTarget::FromVinVout(12, 3.3);
    const LegParts top = Parts(Combination::kSeries, 8200, 1, 470, 1);
    const LegParts bottom = Parts(Combination::kSingle, 3300, 1);
    MonteCarloSettings settings;
    settings.builds = 100;
    const std::vector<double> first = SimulateOutputs(target, top, bottom, settings);
    EXPECT_EQ(SimulateOutputs(target, top, bottom, settings), first);
    settings.seed = MonteCarloSettings::kDefaultSeed + 1;
    EXPECT_NE(SimulateOutputs(target, top, bottom, settings), first);
}

// Cut at +-3 sigma, a normal keeps its mean 0 and loses a little spread: the variance becomes
// sigma^2 (1 - 2 * 3 phi(3) / (2 Phi(3) - 1)).
TEST(TruncatedNormal, StaysWithinTheCutWithTheTruncatedSpread)
{
    std::mt19937_64 generator(7);
    TruncatedNormal deviation;
    constexpr int kDraws = 200000;
    double sum = 0;
    double squares = 0;
    double largest = 0;
    for (int n = 0; n < kDraws; ++n) {
        const double z = deviation(generator);
        sum += z;
        squares += z * z;
        largest = std::max(largest, std::abs(z));
    }
    const double pi = std::acos(-1.0);
    const double density = std::exp(-4.5) / std::sqrt(2 * pi);
    const double variance = (1 - 6 * density / std::erf(3 / std::sqrt(2.0))) / 9;
    EXPECT_LE(largest, 1.0);
    EXPECT_GT(largest, 0.9);  // the tails are there
    EXPECT_NEAR(sum / kDraws, 0.0, 5 * std::sqrt(variance / kDraws));
    EXPECT_NEAR(squares / kDraws, variance, 0.01 * variance);
}

TEST(OutputHistogram, CountsEveryOutputOnceInItsBinOrBeyondTheEnds)
{
    const std::vector<double> outputs{0.5, 1.0, 1.2, 1.5, 1.99, 2.0, 2.5, 3.0, 3.5};
    const OutputHistogram histogram = HistogramOf(outputs, 1.0, 3.0, 4);
    EXPECT_EQ(histogram.counts, (std::vector<uint32_t>{2, 2, 1, 2}));  // the last bin holds 3.0
    EXPECT_EQ(histogram.below, 1u);
    EXPECT_EQ(histogram.above, 1u);
    EXPECT_TRUE(HistogramOf(outputs, 3.0, 1.0, 4).counts.empty());
}

}  // namespace
