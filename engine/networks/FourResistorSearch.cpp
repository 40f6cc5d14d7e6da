#include "engine/networks/FourResistorSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/networks/PairCandidateSet.h"
#include "engine/networks/internal/BestNetworks.h"
#include "engine/networks/internal/CanonicalOrder.h"
#include "engine/support/LargeBlocks.h"
#include "engine/support/StableRadixSort.h"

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

// Where the networks about one target lie: the R1 and R2 pair of a pair of pairs, or the R3 and R4
// of a chain (`outer`), the position in the pair set of the first pair not below the partner value
// (`split`), and the |delta| of the nearest of its networks, which no network about it beats
// (`nearest`).
struct Target {
    double nearest;
    uint32_t outer;  // first pair's position, or R3's position * R4 count + R4's position
    uint32_t split;
};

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
            const bool made = shape.pairOfPairs ? TargetsOfPairs(shape) : TargetsOfChains(shape);
            if (!made || !Seed(shape, rank) || !Walk(shape, rank)) return false;
        }
        return true;
    }

    std::vector<FourResistorNetwork> TakeBest() { return best_.TakeSorted(); }

private:
    // Stop requests are looked at once per this many targets made or walked.
    static constexpr unsigned kStepsBetweenLooks = 4096;

    bool LookForStop() { return ++steps_ % kStepsBetweenLooks == 0 && stop_.stop_requested(); }

    // The targets of a pair of pairs: each R1 and R2 pair, with the R3 and R4 pair that would
    // make the required value. The largest first pairs first, so that the partner values fall
    // and each split is found from the last.
    bool TargetsOfPairs(const FourShape& shape)
    {
        const PairCandidateSet& firstPairs = Pairs(shape.first, false);
        const PairCandidateSet& secondPairs = Pairs(shape.second, true);
        targets_.clear();
        size_t hint = 0;
        for (size_t x = firstPairs.size(); x-- > 0 && secondPairs.size() > 0;) {
            if (LookForStop()) return false;
            const double first = firstPairs[x].value;
            hint = Seek(secondPairs, hint, Partner(shape.last, required_, first));
            AddTarget(secondPairs, hint, static_cast<uint32_t>(x),
                      [&](double second) { return Joined(shape.last, first, second); });
        }
        return SortTargets();
    }

    // The targets of a chain: each R3 and R4, with the R1 and R2 pair that would make the
    // required value. For one R4 the partner values fall as R3 grows.
    bool TargetsOfChains(const FourShape& shape)
    {
        const PairCandidateSet& pairs = Pairs(shape.first, false);
        const CandidateList& thirds = lists_[2];
        const CandidateList& fourths = lists_[3];
        targets_.clear();
        for (size_t r4 = 0; r4 < fourths.size() && pairs.size() > 0; ++r4) {
            const double fourth = fourths[r4].value;
            const double inner = Partner(shape.last, required_, fourth);
            size_t hint = pairs.size();
            for (size_t r3 = 0; r3 < thirds.size(); ++r3) {
                if (LookForStop()) return false;
                const double third = thirds[r3].value;
                hint = Seek(pairs, hint, Partner(shape.second, inner, third));
                AddTarget(pairs, hint, static_cast<uint32_t>(r3 * fourths.size() + r4),
                          [&](double pair) { return Joined(shape.last, Joined(shape.second, pair, third), fourth); });
            }
        }
        return SortTargets();
    }

    // Files the target of `outer` whose split in `pairs` is `split`, unless even its nearest
    // network lies beyond the bound; `value(pair value)` is the network's value.
    template <class Value> void AddTarget(const PairCandidateSet& pairs, size_t split, uint32_t outer, Value value)
    {
        double nearest = kInfinity;
        if (split < pairs.size()) nearest = std::fabs(value(pairs[split].value) - required_);
        if (split > 0) nearest = std::min(nearest, std::fabs(value(pairs[split - 1].value) - required_));
        if (nearest <= limit_) targets_.push_back(Target{nearest, outer, static_cast<uint32_t>(split)});
    }

    // Nearest first: the walks take the most promising targets first and end at the first whose
    // nearest network lies beyond the bound. False when stopped.
    bool SortTargets()
    {
        return StableRadixSort(
            targets_, targetScratch_, [](const Target& target) { return target.nearest; },
            [this] { return stop_.stop_requested(); });
    }

    // Which networks a walk looks at: all those within the bound, or a few about each target,
    // whose |delta| seed the bound.
    enum class Seeding { kOff, kOn };

    // Walks that look at a few networks about each target only, nearest targets first, until
    // there are twice N listed ones: the N-th best of them bounds the walk that keeps networks.
    // Without them that walk would take in most networks it meets before its bound tightened,
    // when they begin far from the required value or among orders that are not listed. More
    // networks about each target are looked at while the targets give too few. False when
    // stopped.
    bool Seed(const FourShape& shape, size_t rank)
    {
        constexpr size_t kMostPerSide = 256;
        seeding_ = Seeding::kOn;
        seeds_.clear();
        for (size_t perSide = 1; perSide <= kMostPerSide && !EnoughSeeds(); perSide *= 4) {
            seeds_.clear();
            seedsPerSide_ = perSide;
            if (!Walk(shape, rank)) return false;
        }
        seeding_ = Seeding::kOff;
        TightenWithSeeds();
        return true;
    }

    bool EnoughSeeds() const { return seeds_.size() + best_.size() >= 2 * best_.Capacity(); }

    // Bounds the walk that keeps networks by the N-th best |delta| of the networks kept and the
    // seeds, which are all different networks.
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

    // Looks at the networks about each target, nearest targets first, until the nearest network
    // of a target lies beyond the bound (or, seeding, there are seeds enough). False when stopped.
    bool Walk(const FourShape& shape, size_t rank)
    {
        for (const Target& target : targets_) {
            if (LookForStop()) return false;
            if (target.nearest > limit_ || (seeding_ == Seeding::kOn && EnoughSeeds())) break;
            if (shape.pairOfPairs) {
                WalkAboutPairs(shape, rank, target);
            } else {
                WalkAboutChain(shape, rank, target);
            }
        }
        return true;
    }

    void WalkAboutPairs(const FourShape& shape, size_t rank, const Target& target)
    {
        const PairCandidate first = Pairs(shape.first, false)[target.outer];
        const PairCandidateSet& secondPairs = Pairs(shape.second, true);
        WalkAbout(secondPairs, target.split, [&](size_t y) {
            const PairCandidate second = secondPairs[y];
            return Offer(shape, rank, {first.r1, first.r2, second.r1, second.r2},
                         Joined(shape.last, first.value, second.value));
        });
    }

    void WalkAboutChain(const FourShape& shape, size_t rank, const Target& target)
    {
        const PairCandidateSet& pairs = Pairs(shape.first, false);
        const BaseValue& r3 = lists_[2][target.outer / lists_[3].size()];
        const BaseValue& r4 = lists_[3][target.outer % lists_[3].size()];
        WalkAbout(pairs, target.split, [&](size_t position) {
            const PairCandidate pair = pairs[position];
            return Offer(shape, rank, {pair.r1, pair.r2, r3.index, r4.index},
                         Joined(shape.last, Joined(shape.second, pair.value, r3.value), r4.value));
        });
    }

    // Offers the pairs upwards from `split`, then downwards from just below it, each way until
    // `offer` finds a network beyond the bound (or, seeding, for a few pairs).
    template <class Offer> void WalkAbout(const PairCandidateSet& pairs, size_t split, Offer offer) const
    {
        const size_t most = seeding_ == Seeding::kOn ? seedsPerSide_ : pairs.size();
        for (size_t position = split; position < std::min(pairs.size(), split + most) && offer(position); ++position) {
        }
        for (size_t position = split; position-- > split - std::min(split, most) && offer(position);) { }
    }

    // Files the network if it is among the best so far and listed in this order (a seeding walk
    // only notes its |delta|); false when it lies beyond the bound, and so does every network
    // further out in the pairs' value order.
    bool Offer(const FourShape& shape, size_t rank, const std::array<int32_t, 4>& indices, double value)
    {
        const double delta = value - required_;
        const double absDelta = std::fabs(delta);
        if (absDelta > limit_) return false;
        if (seeding_ == Seeding::kOn) {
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
    Seeding seeding_ = Seeding::kOff;
    size_t seedsPerSide_ = 0;
    std::vector<double> seeds_;  // |delta| of the listed networks a seeding walk met
    LargeVector<Target> targets_;  // of the shape searched, nearest first
    LargeVector<Target> targetScratch_;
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
