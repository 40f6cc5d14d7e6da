#include "engine/DividerSearch.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// Bounds are compared with this relative room: a total written as 100k must admit legs whose
// sum is 100k give or take the last bits of a double.
constexpr double kBoundRoom = 1e-12;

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

size_t UpperBound(const std::vector<double>& values, double target)
{
    return static_cast<size_t>(std::upper_bound(values.begin(), values.end(), target) - values.begin());
}

}  // namespace

std::vector<DividerResult> FindDividers(const DividerTarget& target, const LegTable& top, const LegTable& bottom,
                                        const DividerLimits& limits, size_t count)
{
    BestDividers best(count);
    if (count == 0) return best.BestFirst();
    const std::vector<double>& topOhms = top.Ohms();
    const std::vector<double>& bottomOhms = bottom.Ohms();
    const BottomBounds bounds(target, limits);
    // B / (T + B) = k holds for B = T * k / (1 - k).
    const double idealPerTopOhm = target.Ratio() / (1.0 - target.Ratio());

    // Offers bottom position `b` beside top position `t`; false once that bottom leg is too far
    // off to enter, and so is every one farther out on the same side.
    const auto offer = [&](size_t t, size_t b) {
        const double error = target.ErrorOf(topOhms[t], bottomOhms[b]);
        if (!best.Admits(std::abs(error))) return false;
        best.Offer({static_cast<uint32_t>(t), static_cast<uint32_t>(b), topOhms[t], bottomOhms[b], error,
                    top.ResistorCount(t) + bottom.ResistorCount(b)});
        return true;
    };

    size_t ideal = 0;
    for (size_t t = 0; t < topOhms.size(); ++t) {
        double lowOhms = 0.0;
        double highOhms = 0.0;
        bounds.For(topOhms[t], lowOhms, highOhms);
        const size_t low = lowOhms > 0 ? LowerBound(bottomOhms, lowOhms) : 0;
        const size_t high = std::isfinite(highOhms) ? UpperBound(bottomOhms, highOhms) : bottomOhms.size();
        ideal = LowerBoundFrom(bottomOhms, ideal, topOhms[t] * idealPerTopOhm);
        if (low >= high) continue;
        // The error grows steadily away from the ideal bottom leg on either side.
        const size_t start = std::clamp(ideal, low, high);
        for (size_t b = start; b < high && offer(t, b);) ++b;
        for (size_t b = start; b > low && offer(t, b - 1);) --b;
    }
    return best.BestFirst();
}

}  // namespace zorvik
