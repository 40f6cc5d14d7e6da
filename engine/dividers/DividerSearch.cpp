#include "engine/dividers/DividerSearch.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// Bounds are compared with this relative room: a total written as 100k must admit legs whose
// sum is 100k give or take the last bits of a double.
constexpr double kBoundRoom = 1e-12;

// Top legs searched between two looks at the stop request: a millisecond or less of work.
constexpr size_t kLegsBetweenLooks = 4096;

// The results held so far, the worst on top of a heap, so that a better one replaces it in
// logarithmic time and the search can ask cheaply whether a result could still enter.
class BestDividers {
public:
    explicit BestDividers(size_t count)
        : count_(count)
    {
        heap_.reserve(std::min<size_t>(count, 1 << 16));
    }

    // False when a result of this |error| cannot enter, and nor can any worse one.
    bool Admits(double absError) const { return heap_.size() < count_ || absError <= worstAbsError_; }

    void Offer(const DividerResult& result)
    {
        if (heap_.size() < count_) {
            heap_.push_back(result);
            std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
        } else if (RanksBefore(result, heap_.front())) {
            std::pop_heap(heap_.begin(), heap_.end(), RanksBefore);
            heap_.back() = result;
            std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
        } else {
            return;
        }
        if (heap_.size() == count_) worstAbsError_ = std::abs(heap_.front().error);
    }

    std::vector<DividerResult> BestFirst()
    {
        std::sort_heap(heap_.begin(), heap_.end(), RanksBefore);
        return std::move(heap_);
    }

private:
    size_t count_;
    double worstAbsError_ = 0.0;
    std::vector<DividerResult> heap_;
};

// The bottom-leg resistances `limits` allow beside a top leg of `top` ohms, as an interval.
class BottomBounds {
public:
    BottomBounds(const DividerTarget& target, const DividerLimits& limits)
        : target_(target)
        , limits_(limits)
    {
    }

    void For(double top, double& low, double& high) const
    {
        low = limits_.minTotal - top;
        high = limits_.maxTotal - top;
        // Vin / (T + B) within the current bounds, or Vref / B in feedback mode.
        switch (target_.Mode()) {
        case DividerMode::Ratio: break;
        case DividerMode::VinVout:
            low = std::max(low, target_.Vin() / limits_.maxCurrent - top);
            high = std::min(high, target_.Vin() / limits_.minCurrent - top);
            break;
        case DividerMode::Feedback:
            low = std::max(low, target_.Vref() / limits_.maxCurrent);
            high = std::min(high, target_.Vref() / limits_.minCurrent);
            break;
        }
        // T * B / (T + B) >= P holds for B >= P * T / (T - P), and never for T <= P; <= P holds
        // for B <= P * T / (T - P), and always for T <= P.
        if (limits_.minParallel > 0) {
            const double p = limits_.minParallel;
            low = std::max(low, top > p ? p * top / (top - p) : std::numeric_limits<double>::infinity());
        }
        if (top > limits_.maxParallel) {
            const double p = limits_.maxParallel;
            high = std::min(high, p * top / (top - p));
        }
        low -= std::abs(low) * kBoundRoom;
        high += std::abs(high) * kBoundRoom;
    }

private:
    const DividerTarget& target_;
    const DividerLimits& limits_;
};

// The first position from `from` on whose value is not below `target`, for an ascending array
// whose values before `from` all are: doubling steps from `from`, then a binary search in the
// last step. The top legs come in ascending order, so each search starts where the last ended
// and stays within a few cache lines of it.
size_t LowerBoundFrom(const std::vector<double>& values, size_t from, double target)
{
    size_t low = from;
    size_t high = from;
    size_t step = 1;
    while (high < values.size() && values[high] < target) {
        low = high + 1;
        high = from + step;
        step *= 2;
    }
    high = std::min(high, values.size());
    return static_cast<size_t>(std::lower_bound(values.begin() + static_cast<ptrdiff_t>(low),
                                                values.begin() + static_cast<ptrdiff_t>(high), target)
                               - values.begin());
}

size_t LowerBound(const std::vector<double>& values, double target)
{
    return static_cast<size_t>(std::lower_bound(values.begin(), values.end(), target) - values.begin());
}

}  // namespace

double MiddleTotal(const DividerTarget& target, const DividerLimits& limits)
{
    const auto middle = [](double low, double high) { return std::sqrt(low) * std::sqrt(high); };
    if (limits.minTotal > 0 && std::isfinite(limits.maxTotal)) return middle(limits.minTotal, limits.maxTotal);
    if (!target.HasVoltage() || !(limits.minCurrent > 0) || !std::isfinite(limits.maxCurrent)) return 0.0;
    // The current through both legs is Vin / total, or Vref / B = Vout / total in feedback mode.
    const double volts = target.Mode() == DividerMode::VinVout ? target.Vin() : target.Output();
    return middle(volts / limits.maxCurrent, volts / limits.minCurrent);
}

std::vector<DividerResult> FindDividers(const DividerTarget& target, const LegTable& top, const LegTable& bottom,
                                        const DividerLimits& limits, size_t count, std::stop_token stop,
                                        const DividerProgress& progress)
{
    BestDividers best(count);
    if (count == 0 || bottom.empty()) return best.BestFirst();
    const std::vector<double>& topOhms = top.Ohms();
    const std::vector<double>& bottomOhms = bottom.Ohms();
    const BottomBounds bounds(target, limits);
    // B / (T + B) = k holds for B = T * k / (1 - k).
    const double idealPerTopOhm = target.Ratio() / (1.0 - target.Ratio());
    const double middle = MiddleTotal(target, limits);
    const double logMiddle = middle > 0 ? std::log(middle) : 0.0;

    // Offers bottom position `b` beside top position `t`; false once that bottom leg is too far
    // off to enter, and so is every one farther out on the same side.
    const auto offer = [&](size_t t, size_t b) {
        const double error = target.ErrorOf(topOhms[t], bottomOhms[b]);
        if (!best.Admits(std::abs(error))) return false;
        const double spread = middle > 0 ? std::abs(std::log(topOhms[t] + bottomOhms[b]) - logMiddle) : 0.0;
        best.Offer({static_cast<uint32_t>(t), static_cast<uint32_t>(b), topOhms[t], bottomOhms[b], error,
                    top.ResistorCount(t) + bottom.ResistorCount(b), spread});
        return true;
    };

    // Walks the bottom legs of top position `t` within `low`..`high` ohms outward from `start`,
    // the first at or above the ideal bottom: the error grows steadily away from the ideal on
    // either side.
    const auto walk = [&](size_t t, size_t start, double low, double high) {
        for (size_t b = start; b < bottomOhms.size() && bottomOhms[b] <= high && offer(t, b);) ++b;
        for (size_t b = start; b > 0 && bottomOhms[b - 1] >= low && offer(t, b - 1);) --b;
    };

    // The second pass, over the top legs whose ideal bottom lies outside their bounds, is only
    // needed when the first one met such a leg.
    bool outsideMet = false;
    for (const bool idealInside : {true, false}) {
        if (!idealInside && !outsideMet) break;
        size_t ideal = 0;
        for (size_t t = 0; t < topOhms.size(); ++t) {
            if (t % kLegsBetweenLooks == 0) {
                if (stop.stop_requested()) return {};
                if (progress) progress((idealInside ? 0.0 : 0.5) + 0.5 * static_cast<double>(t) / topOhms.size());
            }
            double low = 0.0;
            double high = 0.0;
            bounds.For(topOhms[t], low, high);
            const double idealOhms = topOhms[t] * idealPerTopOhm;
            if (!(low <= high)) continue;
            if ((low <= idealOhms && idealOhms <= high) != idealInside) {
                outsideMet = true;
                continue;
            }
            if (idealInside) {
                ideal = LowerBoundFrom(bottomOhms, ideal, idealOhms);
                walk(t, ideal, low, high);
                continue;
            }
            // No bottom leg within the bounds comes nearer the ideal than the nearer bound.
            const double nearest = std::clamp(idealOhms, low, high);
            if (best.Admits(std::abs(target.ErrorOf(topOhms[t], nearest))))
                walk(t, LowerBound(bottomOhms, nearest), low, high);
        }
    }
    return best.BestFirst();
}

}  // namespace zorvik
