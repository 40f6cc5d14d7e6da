#include "engine/networks/FourResistorSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/networks/PairCandidateSet.h"
#include "engine/networks/internal/BestNetworks.h"
#include "engine/networks/internal/FourShapeSymmetry.h"

namespace zorvik {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

enum class Join { kSeries, kParallel };

double Joined(Join join, double x, double y)
{
    return join == Join::kSeries ? x + y : (x * y) / (x + y);
}

// The y for which Joined(join, x, y) is `target`: 0 when every y overshoots it, infinity when
// none reaches it. The search looks for the pairs around it.
double Partner(Join join, double target, double x)
{
    if (join == Join::kSeries) return target > x ? target - x : 0.0;
    if (target >= x) return kInfinity;
    return 1.0 / (1.0 / target - 1.0 / x);
}

// A four-resistor shape as the search builds it. A pair of pairs is
// Joined(last, Joined(first, R1, R2), Joined(second, R3, R4)), a chain
// Joined(last, Joined(second, Joined(first, R1, R2), R3), R4).
struct FourShape {
    NetType code;
    bool pairOfPairs;
    Join first;
    Join second;
    Join last;
    FourSymmetry symmetry;
};

constexpr Join kS = Join::kSeries;
constexpr Join kP = Join::kParallel;

// The ten shapes in the order of their codes, which is also the order of equally good networks.
constexpr std::array<FourShape, 10> kFourShapes{{
    {NetSeries4, true, kS, kS, kS, FourSymmetry::kAllFour},
    {NetParallel4, true, kP, kP, kP, FourSymmetry::kAllFour},
    {NetPairsParallel, true, kS, kS, kP, FourSymmetry::kPairsAndTheirOrder},
    {NetPairsSeries, true, kP, kP, kS, FourSymmetry::kPairsAndTheirOrder},
    {NetSeries3Parallel, false, kS, kS, kP, FourSymmetry::kFirstThree},
    {NetParallel3Series, false, kP, kP, kS, FourSymmetry::kFirstThree},
    {NetSeriesParallelSeries, false, kS, kP, kS, FourSymmetry::kFirstPair},
    {NetParallelSeriesParallel, false, kP, kS, kP, FourSymmetry::kFirstPair},
    {NetSeriesParallel3, false, kS, kP, kP, FourSymmetry::kBothPairs},
    {NetParallelSeries3, false, kP, kS, kS, FourSymmetry::kBothPairs},
}};

// The position of the first pair not below `target`, found from `hint` outwards: the pairs the
// search looks up one after another lie close together, so a gallop from the last one costs a
// few steps where a search of the whole set would cost twenty.
size_t Seek(const PairCandidateSet& pairs, size_t hint, double target)
{
    const auto below = [&](size_t position) { return pairs[position].value < target; };
    size_t low = 0;
    size_t high = pairs.size();
    hint = std::min(hint, pairs.size());
    if (hint < pairs.size() && below(hint)) {
        size_t step = 1;
        low = hint + 1;
        while (hint + step < pairs.size() && below(hint + step)) {
            low = hint + step + 1;
            step *= 2;
        }
        high = std::min(hint + step, pairs.size());
    } else {
        size_t step = 1;
        high = hint;
        while (step <= hint && !below(hint - step)) {
            high = hint - step;
            step *= 2;
        }
        low = step <= hint ? hint - step + 1 : 0;
    }
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (below(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// Each table value once, ascending: the order the pair sets take their lists in.
CandidateList Distinct(const CandidateList& list)
{
    CandidateList distinct = list;
    std::sort(distinct.begin(), distinct.end(),
              [](const BaseValue& a, const BaseValue& b) { return a.index < b.index; });
    distinct.erase(std::unique(distinct.begin(), distinct.end(),
                               [](const BaseValue& a, const BaseValue& b) { return a.index == b.index; }),
                   distinct.end());
    return distinct;
}

bool SameIndices(const CandidateList& a, const CandidateList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const BaseValue& x, const BaseValue& y) { return x.index == y.index; });
}

// One run of the search: the lists, the networks kept so far and the pair sets made for them.
class FourSearchRun {
public:
    FourSearchRun(const PairTables& pairs, const std::array<const CandidateList*, 4>& lists, double required,
                  const FourResistorRequest& request)
        : tables_(pairs)
        , lists_{Distinct(*lists[0]), Distinct(*lists[1]), Distinct(*lists[2]), Distinct(*lists[3])}
        , secondPairIsFirst_(SameIndices(lists_[0], lists_[2]) && SameIndices(lists_[1], lists_[3]))
        , canonical_({&lists_[0], &lists_[1], &lists_[2], &lists_[3]}, pairs.series.ValueCount())
        , best_(request.best)
        , required_(required)
        , stop_(request.stop)
    {
    }

    // False when stopped.
    bool Search(uint32_t shapes)
    {
        for (size_t rank = 0; rank < kFourShapes.size(); ++rank) {
            const FourShape& shape = kFourShapes[rank];
            if ((shapes & static_cast<uint32_t>(shape.code)) == 0) continue;
            if (stop_.stop_requested()) return false;
            // A first walk looks at a few networks around each target only, whose |delta| bound
            // the N-th best at once; the second walk, bounded by them, keeps the networks.
            // Without it a walk that starts far from the required value, or among orders that are
            // not listed, would take in most networks before its bound tightened.
            seeds_.clear();
            seeding_ = true;
            if (!Walk(shape, rank)) return false;
            TightenWithSeeds();
            seeding_ = false;
            if (!Walk(shape, rank)) return false;
        }
        return true;
    }

    std::vector<FourResistorNetwork> TakeBest() { return best_.TakeSorted(); }

private:
    // Stop requests are looked at once per this many pairs, or R3 and R4, gone through.
    static constexpr unsigned kStepsBetweenLooks = 4096;

    bool Walk(const FourShape& shape, size_t rank)
    {
        return shape.pairOfPairs ? SearchPairsOfPairs(shape, rank) : SearchChains(shape, rank);
    }

    // How many networks the first walk looks at on either side of each target, for a walk of
    // `targets` of them: enough that a few times N are looked at, of which many are listed.
    size_t SeedsPerSide(size_t targets) const
    {
        constexpr size_t kMostPerSide = 64;
        return std::min(kMostPerSide, 1 + 8 * best_.Capacity() / std::max<size_t>(targets, 1));
    }

    // Bounds the second walk by the N-th best |delta| of the networks kept and the seeds, which
    // are all different networks.
    void TightenWithSeeds()
    {
        best_.AppendDeltas(seeds_);
        if (seeds_.size() < best_.Capacity()) return;
        const auto nth = seeds_.begin() + static_cast<std::ptrdiff_t>(best_.Capacity() - 1);
        std::nth_element(seeds_.begin(), nth, seeds_.end());
        seedLimit_ = std::min(seedLimit_, Slackened(*nth));
        limit_ = std::min(limit_, seedLimit_);
    }

    // Values are rounded a few times on their way, so a network's value does not always grow
    // with its pair's: a walk goes on a hair beyond its bound.
    double Slackened(double bound) const { return bound + 1e-12 * (required_ + bound); }

    bool SearchPairsOfPairs(const FourShape& shape, size_t rank)
    {
        const PairCandidateSet& firstPairs = Pairs(shape.first, false);
        const PairCandidateSet& secondPairs = Pairs(shape.second, true);
        if (firstPairs.size() == 0 || secondPairs.size() == 0) return true;
        const double smallest = secondPairs[0].value;
        const double largest = secondPairs[secondPairs.size() - 1].value;
        // The largest first pairs first: with R1 the largest resistor of most circuits, they
        // make most of the networks that count, so the bound tightens soonest.
        size_t hint = 0;
        const size_t most = seeding_ ? SeedsPerSide(firstPairs.size()) : secondPairs.size();
        for (size_t x = firstPairs.size(); x-- > 0;) {
            if (++steps_ % kStepsBetweenLooks == 0 && stop_.stop_requested()) return false;
            const PairCandidate first = firstPairs[x];
            if (Short(Joined(shape.last, first.value, largest))) break;
            if (Over(Joined(shape.last, first.value, smallest))) continue;
            hint = Seek(secondPairs, hint, Partner(shape.last, required_, first.value));
            const auto offer = [&](size_t y) {
                const PairCandidate second = secondPairs[y];
                return Offer(shape, rank, {first.r1, first.r2, second.r1, second.r2},
                             Joined(shape.last, first.value, second.value));
            };
            for (size_t y = hint; y < std::min(secondPairs.size(), hint + most) && offer(y); ++y) { }
            for (size_t y = hint; y-- > hint - std::min(hint, most) && offer(y);) { }
        }
        return true;
    }

    bool SearchChains(const FourShape& shape, size_t rank)
    {
        const PairCandidateSet& pairs = Pairs(shape.first, false);
        const CandidateList& thirds = lists_[2];
        const CandidateList& fourths = lists_[3];
        if (pairs.size() == 0 || thirds.empty() || fourths.empty()) return true;
        const double smallest = pairs[0].value;
        const double largest = pairs[pairs.size() - 1].value;
        const auto value
            = [&](double pair, double r3, double r4) { return Joined(shape.last, Joined(shape.second, pair, r3), r4); };
        // Both ascending: the smallest R3 and R4 first give most of the networks that count
        // (within a group that trades, they stand last), so the bound tightens soonest.
        const size_t most = seeding_ ? SeedsPerSide(thirds.size() * fourths.size()) : pairs.size();
        for (const BaseValue& r4 : fourths) {
            if (Over(value(smallest, thirds.front().value, r4.value))) break;
            if (Short(value(largest, thirds.back().value, r4.value))) continue;
            const double inner = Partner(shape.last, required_, r4.value);
            size_t hint = pairs.size();
            for (const BaseValue& r3 : thirds) {
                if (++steps_ % kStepsBetweenLooks == 0 && stop_.stop_requested()) return false;
                if (Over(value(smallest, r3.value, r4.value))) break;
                if (Short(value(largest, r3.value, r4.value))) continue;
                hint = Seek(pairs, hint, Partner(shape.second, inner, r3.value));
                const auto offer = [&](size_t position) {
                    const PairCandidate pair = pairs[position];
                    return Offer(shape, rank, {pair.r1, pair.r2, r3.index, r4.index},
                                 value(pair.value, r3.value, r4.value));
                };
                for (size_t position = hint; position < std::min(pairs.size(), hint + most) && offer(position);
                     ++position) { }
                for (size_t position = hint; position-- > hint - std::min(hint, most) && offer(position);) { }
            }
        }
        return true;
    }

    // Files the network if it is among the best so far and listed in this order (the first walk
    // only notes its |delta|); false when it lies beyond the bound, and so does every network
    // further out in the pairs' value order.
    bool Offer(const FourShape& shape, size_t rank, const std::array<int32_t, 4>& indices, double value)
    {
        const double delta = value - required_;
        const double absDelta = std::fabs(delta);
        if (absDelta > limit_) return false;
        if (seeding_) {
            if (canonical_.IsCanonical(shape.symmetry, indices)) seeds_.push_back(absDelta);
            return true;
        }
        const uint64_t tie = BestNetworks::TieKey(rank, indices);
        if (best_.WouldKeep(absDelta, tie) && canonical_.IsCanonical(shape.symmetry, indices)) {
            best_.Keep(FourResistorNetwork{absDelta, tie, value, delta});
            limit_ = std::min(seedLimit_, Slackened(best_.Bound()));
        }
        return true;
    }

    // Whether a network of this value, or any smaller one, misses by more than the bound, and
    // likewise for Over and larger ones.
    bool Short(double value) const { return required_ - value > limit_; }
    bool Over(double value) const { return value - required_ > limit_; }

    // The pairs of R1 and R2 (`second` false) or of R3 and R4, joined as `join`.
    const PairCandidateSet& Pairs(Join join, bool second)
    {
        const bool first = !second || secondPairIsFirst_;
        std::optional<PairCandidateSet>& set = pairSets_[first ? 0 : 1][join == Join::kSeries ? 0 : 1];
        if (!set) {
            set.emplace();
            const PairTable& table = join == Join::kSeries ? static_cast<const PairTable&>(tables_.series)
                                                           : static_cast<const PairTable&>(tables_.parallel);
            set->Build(lists_[first ? 0 : 2], lists_[first ? 1 : 3], table);
        }
        return *set;
    }

    const PairTables& tables_;
    std::array<CandidateList, 4> lists_;
    bool secondPairIsFirst_;
    CanonicalOrder canonical_;
    BestNetworks best_;
    double required_;
    std::stop_token stop_;
    double limit_ = kInfinity;  // what a network's |delta| may be and still count
    double seedLimit_ = kInfinity;
    bool seeding_ = false;  // the first walk of a shape
    std::vector<double> seeds_;  // |delta| of the listed networks the first walk met
    unsigned steps_ = 0;
    std::array<std::array<std::optional<PairCandidateSet>, 2>, 2> pairSets_;
};

}  // namespace

bool FourResistorSearch::Run(const FourResistorRequest& request, const std::array<const CandidateList*, 4>& lists,
                             double required, std::vector<NetResult>& found) const
{
    found.clear();
    if (request.best == 0 || (request.shapes & kAllFourResistorShapes) == 0 || !std::isfinite(required)) return true;
    FourSearchRun run(pairs_, lists, required, request);
    if (!run.Search(request.shapes)) return false;
    const std::vector<FourResistorNetwork> best = run.TakeBest();
    found.reserve(best.size());
    for (const FourResistorNetwork& network : best) {
        const std::array<int32_t, 4> r = BestNetworks::IndicesOf(network.tie);
        const NetType shape = kFourShapes[BestNetworks::ShapeRankOf(network.tie)].code;
        found.push_back(NetResult{shape, r[0], r[1], r[2], network.value, network.delta, network.absDelta, r[3]});
    }
    return true;
}

}  // namespace zorvik
