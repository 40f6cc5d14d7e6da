#pragma once

#include <cstdint>
#include <limits>

namespace zorvik {

namespace detail {
// The quantiles of the distribution below at the TruncatedNormal::kKnots + 1 equally spaced
// probabilities 0, 1 / kKnots, ..., 1: -1 first, +1 last. Computed on the first call.
const double* TruncatedNormalQuantiles();
}  // namespace detail

// A normal distribution of mean 0 and standard deviation 1/3, cut off at -1 and +1: what a part
// of tolerance t looks like in units of t when t stands for three standard deviations and the
// maker's test sorts out the rare part beyond it.
//
// Drawn by inverting its distribution function: a uniform probability is looked up in a table
// of kKnots + 1 quantiles and interpolated linearly. A Monte Carlo run draws millions, and this
// costs a table look-up where a normal draw costs a logarithm and a square root; cutting the
// tails needs no draw thrown away. The interpolation is off by less than 0.0004 (in units of the
// tolerance) next to the cut and far less elsewhere. Each uniform takes 32 bits, two of them one
// 64-bit output of the generator.
class TruncatedNormal {
public:
    static constexpr int kKnotBits = 12;
    static constexpr int kKnots = 1 << kKnotBits;

    TruncatedNormal()
        : quantiles_(detail::TruncatedNormalQuantiles())
    {
    }

    // `generator` gives 64 uniform bits a call, as std::mt19937_64 does.
    template <class Generator> double operator()(Generator& generator)
    {
        static_assert(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint64_t>::max());
        if (hasSpare_) {
            hasSpare_ = false;
            return FromBits(static_cast<uint32_t>(spare_));
        }
        spare_ = generator();
        hasSpare_ = true;
        return FromBits(static_cast<uint32_t>(spare_ >> 32));
    }

private:
    static constexpr int kFractionBits = 32 - kKnotBits;

    // The top bits pick the knot interval, the rest the place within it.
    double FromBits(uint32_t bits) const
    {
        const uint32_t knot = bits >> kFractionBits;
        const double fraction = (bits & ((1u << kFractionBits) - 1)) * (1.0 / (1u << kFractionBits));
        return quantiles_[knot] + (quantiles_[knot + 1] - quantiles_[knot]) * fraction;
    }

    const double* quantiles_;
    uint64_t spare_ = 0;
    bool hasSpare_ = false;
};

}  // namespace zorvik
