/*
 * Lists the single values and two-value networks whose resistance falls within a tolerance of a
 * target. A collector turns the tolerance into a resistance window, finds matching stretches of
 * the ascending list by binary search, and puts each candidate's computed result through
 * IsWithinAllowance before storing it. Singles are collected before networks, and callers that
 * read the front of the list rely on that order.
 */
#include "engine/boards/ServingOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvik {

namespace {

constexpr double kRoundingMargin = 1e-9;

double ErrorPercent(double result, double ohms)
{
    return (result - ohms) / ohms * 100.0;
}

// The indices of `values` from the first at least `low` to the last at most `high`, as [first, end).
std::pair<size_t, size_t> IndicesBetween(std::span<const double> values, double low, double high)
{
    const auto first = std::lower_bound(values.begin(), values.end(), low);
    // Searching from `first` keeps the range empty, not reversed, when low exceeds high.
    const auto end = std::upper_bound(first, values.end(), high);
    return {static_cast<size_t>(first - values.begin()), static_cast<size_t>(end - values.begin())};
}

class OptionCollector {
public:
    OptionCollector(std::span<const double> values, double ohms, double allowancePercent)
        : values_(values)
        , ohms_(ohms)
        , allowance_(allowancePercent)
        , low_(ohms * (1.0 - allowancePercent / 100.0) * (1.0 - 2 * kRoundingMargin))
        , high_(ohms * (1.0 + allowancePercent / 100.0) * (1.0 + 2 * kRoundingMargin))
    {
    }

    void Singles()
    {
        const auto [first, end] = IndicesBetween(values_, low_, high_);
        for (size_t i = first; i < end; ++i) Add(Combination::kSingle, i, -1, values_[i]);
    }

    // a + b within the window, a <= b: b lies in [low - a, high - a].
    void Series()
    {
        // With a <= b, a cannot exceed half of high. For a window of 95 to 105 and a = 47, b runs
        // from 48 to 58.
        for (size_t a = 0; a < values_.size() && values_[a] <= high_ / 2; ++a) {
            const auto [first, end]
                = IndicesBetween(values_, std::max(low_ - values_[a], values_[a]), high_ - values_[a]);
            for (size_t b = first; b < end; ++b) AddPair(Combination::kSeries, a, b, values_[a] + values_[b]);
        }
    }

    // a || b within the window, a <= b: a lies above low and at most 2 high, and
    // b = a r / (a - r) for r between low and high.
    void Parallel()
    {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        // Starting just above low keeps ra - low_ from being zero; with a <= b the result is at
        // least a / 2, so a ends at 2 high.
        const auto [firstA, endA] = IndicesBetween(values_, std::nextafter(low_, kInfinity), 2 * high_);
        for (size_t a = firstA; a < endA; ++a) {
            const double ra = values_[a];
            // For a window of 95 to 105 and ra = 150, b runs from about 259.1 to 350.
            const double bLow = std::max(ra, ra * low_ / (ra - low_));
            // When ra is at most high, no larger b can lift the result above high, so b has no
            // upper limit.
            const double bHigh = ra > high_ ? ra * high_ / (ra - high_) : kInfinity;
            const auto [first, end] = IndicesBetween(values_, bLow, bHigh);
            for (size_t b = first; b < end; ++b) {
                AddPair(Combination::kParallel, a, b, ra * values_[b] / (ra + values_[b]));
            }
        }
    }

    std::vector<ServingOption> Take() { return std::move(options_); }

private:
    bool Serves(double result) const { return IsWithinAllowance(result, ohms_, allowance_); }

    void AddPair(Combination net, size_t a, size_t b, double result)
    {
        // At 100 ohms and 5 percent, 100 || 10000 gives about 99.0 but is dropped, as 100 serves
        // alone.
        if (Serves(values_[a]) || Serves(values_[b])) return;
        Add(net, a, static_cast<int>(b), result);
    }

    void Add(Combination net, size_t r1, int r2, double result)
    {
        if (!Serves(result)) return;
        options_.push_back({net, static_cast<int>(r1), r2, result, ErrorPercent(result, ohms_)});
    }

    // Not owned: the list must outlive the collector, and the options refer to it by index.
    std::span<const double> values_;
    double ohms_;
    double allowance_;
    double low_;
    double high_;
    std::vector<ServingOption> options_;
};

}  // namespace

bool IsWithinAllowance(double result, double ohms, double allowancePercent)
{
    return std::abs(result - ohms) <= ohms * (allowancePercent / 100.0 + kRoundingMargin);
}

std::vector<ServingOption> ServingOptions(std::span<const double> values, double ohms, double allowancePercent,
                                          bool networks)
{
    OptionCollector collector(values, ohms, allowancePercent);
    collector.Singles();
    if (networks) {
        collector.Series();
        collector.Parallel();
    }
    return collector.Take();
}

}  // namespace zorvik
