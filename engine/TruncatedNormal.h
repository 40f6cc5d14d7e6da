#pragma once

#include <cmath>
#include <random>

namespace zorvik {

// A normal distribution of mean 0 and standard deviation `sigma`, cut off at -1 and +1: what a
// part of tolerance t looks like in units of t when t stands for three standard deviations
// (sigma 1/3) and the maker's test sorts out the rare part beyond it. Drawn by rejection: a
// draw outside the cut is thrown away and drawn again, which leaves the shape inside the cut
// exactly normal; at sigma 1/3 fewer than 3 draws in 1000 are thrown away.
class TruncatedNormal {
public:
    explicit TruncatedNormal(double sigma = 1.0 / 3.0) : normal_(0.0, sigma) {}

    template <class Generator>
    double operator()(Generator& generator) {
        for (;;) {
            const double draw = normal_(generator);
            if (std::abs(draw) <= 1.0) return draw;
        }
    }

private:
    std::normal_distribution<double> normal_;
};

}  // namespace zorvik
