#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorvik {

// A normal distribution of mean 0 and standard deviation `sigma`, cut off at -1 and +1: what a
// part of tolerance t looks like in units of t when t stands for three standard deviations
// (sigma 1/3) and the maker's test sorts out the rare part beyond it. A draw outside the cut is
// thrown away and drawn again, which leaves the shape inside the cut exactly normal; at sigma
// 1/3 fewer than 3 draws in 1000 are thrown away.
//
// The normal draws come from Marsaglia's polar method, two from each accepted pair of uniforms,
// both uniforms cut from one 64-bit output of the generator: a Monte Carlo run draws millions,
// and std::normal_distribution spends twice the generator calls on the same numbers. 32 bits a
// uniform are far finer than any tolerance.
class TruncatedNormal {
public:
    explicit TruncatedNormal(double sigma = 1.0 / 3.0) : sigma_(sigma) {}

    // `generator` gives 64 uniform bits a call, as std::mt19937_64 does.
    template <class Generator>
    double operator()(Generator& generator) {
        static_assert(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint64_t>::max());
        for (;;) {
            const double draw = sigma_ * StandardNormal(generator);
            if (std::abs(draw) <= 1.0) return draw;
        }
    }

private:
    template <class Generator>
    double StandardNormal(Generator& generator) {
        if (hasSpare_) {
            hasSpare_ = false;
            return spare_;
        }
        for (;;) {
            const uint64_t bits = generator();
            const double u = Symmetric(bits >> 32);
            const double v = Symmetric(bits & 0xFFFFFFFFu);
            const double s = u * u + v * v;
            if (s > 0.0 && s < 1.0) {
                const double scale = std::sqrt(-2.0 * std::log(s) / s);
                spare_ = v * scale;
                hasSpare_ = true;
                return u * scale;
            }
        }
    }

    // 32 random bits as a uniform number strictly between -1 and 1.
    static double Symmetric(uint64_t bits) { return (static_cast<double>(bits) + 0.5) * 0x1p-31 - 1.0; }

    double sigma_;
    double spare_ = 0.0;
    bool hasSpare_ = false;
};

}  // namespace zorvik
