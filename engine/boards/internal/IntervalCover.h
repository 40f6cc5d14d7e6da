#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace zorvik {

// A position, or several alike, that one value serves: every value of the list from `first` to
// `last` does, the others do not.
struct IntervalDemand {
    double ohms;
    size_t first;
    size_t last;
};

// The cost in the ties of serving demand `demand` by value `value` of the list. It grows with the
// distance between the value and the demand's, on either side alike.
using IntervalCost = std::function<double(size_t demand, size_t value)>;

// The fewest values of an ascending list that serve every demand, each demand by one value. In
// the list every demand's values are an interval, so the fewest follow from the classic stabbing
// rule: time and again the last value of the interval that ends first among those not yet served.
// Time O(n log n) for n demands.
[[nodiscard]] std::vector<size_t> FewestStabbingValues(std::span<const IntervalDemand> demands);

// Among the sets of the fewest values that serve every demand, one whose sum of each demand's
// lowest cost among its values in the set is smallest; nullopt when the deadline passes or a stop
// is requested first.
//
// A dynamic program over the values in ascending order. Its state is the last value chosen; a step
// goes from one chosen value to the next, and the demands between the two (from the lower value's
// resistance up to the higher's) are served by one of them, the nearer one it may use, since a
// demand's cost falls towards its own value and rises past it; a step one of whose demands neither
// value serves is not taken. Each state keeps its fewest values and, among those, its lowest cost.
// From a value that serves every demand above it the program steps only to the end; from any other
// it steps at most to the last value of the first demand above it that the value does not serve.
// Time O(m + Σ_s W_s B_s) for m values, where state s takes W_s steps of B_s demands each: the
// width of a demand's interval times the demands within it.
[[nodiscard]] std::optional<std::vector<size_t>>
CheapestFewestValues(std::span<const double> values, std::span<const IntervalDemand> demands, const IntervalCost& cost,
                     std::chrono::steady_clock::time_point deadline, std::stop_token stop);

}  // namespace zorvik
