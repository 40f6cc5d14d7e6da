#pragma once

#include <span>
#include <vector>

#include "engine/support/Combination.h"

namespace zorvik {

// One way to serve a position from the values of a list: indices into that list.
struct ServingOption {
    Combination net = Combination::kSingle;
    int r1 = -1;
    int r2 = -1;  // -1 for a single; else r1 <= r2
    double result = 0.0;  // ohms
    double errorPercent = 0.0;  // signed, of the position's value
};

// Whether `result` lies within `allowancePercent` of `ohms`; a relative 1e-9 more is allowed, so
// that a value that meets the allowance on paper is not lost to rounding.
[[nodiscard]] bool IsWithinAllowance(double result, double ohms, double allowancePercent);

// Every way to serve a position of `ohms` within `allowancePercent` from `values` (ascending,
// without repeats): each value alone, and with `networks` each pair of values in series or in
// parallel, a value with itself included. A pair one of whose values serves the position alone is
// left out: the single needs the same values and no network. Singles come first. Time
// O(n log n + k) for n values and k options.
[[nodiscard]] std::vector<ServingOption> ServingOptions(std::span<const double> values, double ohms,
                                                        double allowancePercent, bool networks);

}  // namespace zorvik
