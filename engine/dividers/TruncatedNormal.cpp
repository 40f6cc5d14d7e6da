#include "engine/dividers/TruncatedNormal.h"

#include <array>
#include <cmath>

namespace zorvik::detail {

namespace {

constexpr double kSigma = 1.0 / 3.0;
// Halvings of -1..1 that bring a quantile within 2e-12 of its true value.
constexpr int kHalvings = 40;

// The normal distribution function of z / sigma, without the constant half.
double HalfErf(double z)
{
    return 0.5 * std::erf(z / (kSigma * std::sqrt(2.0)));
}

using Quantiles = std::array<double, TruncatedNormal::kKnots + 1>;

Quantiles ComputeQuantiles()
{
    Quantiles quantiles{};
    const double low = HalfErf(-1.0);
    const double mass = HalfErf(1.0) - low;
    quantiles.front() = -1.0;
    quantiles.back() = 1.0;
    for (int knot = 1; knot < TruncatedNormal::kKnots; ++knot) {
        const double probability = static_cast<double>(knot) / TruncatedNormal::kKnots;
        double below = -1.0;
        double above = 1.0;
        for (int halving = 0; halving < kHalvings; ++halving) {
            const double middle = 0.5 * (below + above);
            ((HalfErf(middle) - low) / mass < probability ? below : above) = middle;
        }
        quantiles[static_cast<size_t>(knot)] = 0.5 * (below + above);
    }
    return quantiles;
}

}  // namespace

const double* TruncatedNormalQuantiles()
{
    static const Quantiles quantiles = ComputeQuantiles();
    return quantiles.data();
}

}  // namespace zorvik::detail
