#include "engine/networks/ThreeResistorSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvik {

namespace {

bool JoinsR3InSeries(NetType shape)
{
    return shape == NetSeries3 || shape == NetParallelSeries;
}

bool DropsRepeatedTriples(NetType shape)
{
    return shape == NetSeries3 || shape == NetParallel3;
}

// The pair value that would make the network hit `required` with R3 = r3Value. When no pair can
// (R3 above the required value in series, at or below it in parallel) every network with this R3
// misses on the same side, so the best one is the one with the smallest pair in series and the
// largest in parallel: the window goes to that end of the pair set.
double TargetPairValue(bool r3InSeries, double r3Value, double required)
{
    if (r3InSeries) {
        return r3Value > required ? 0.0 : required - r3Value;
    }
    if (r3Value <= required) {
        return std::numeric_limits<double>::infinity();
    }
    return 1.0 / (1.0 / required - 1.0 / r3Value);
}

// Clears the set on the way in and on every way out, a std::bad_alloc included.
class TripleKeysInUse {
public:
    explicit TripleKeysInUse(TripleKeySet& keys)
        : keys_(keys)
    {
        keys_.Clear();
    }
    ~TripleKeysInUse() { keys_.Clear(); }
    TripleKeysInUse(const TripleKeysInUse&) = delete;
    TripleKeysInUse& operator=(const TripleKeysInUse&) = delete;

private:
    TripleKeySet& keys_;
};

}  // namespace

void ThreeResistorSearch::Run(NetType shape, const PairCandidateSet& pairs, const CandidateList& r3, double required,
                              ShapeResultSet& results)
{
    const TripleKeysInUse keysInUse(tripleKeys_);
    const bool r3InSeries = JoinsR3InSeries(shape);
    const bool dropsRepeats = DropsRepeatedTriples(shape);

    for (const BaseValue& c : r3) {
        const auto evaluate = [&](const PairCandidate& pair) {
            if (dropsRepeats && !tripleKeys_.Insert(MakeTripleKey(pair.r1, pair.r2, c.index))) {
                return;
            }
            const double value = r3InSeries ? c.value + pair.value : (pair.value * c.value) / (pair.value + c.value);
            const double delta = value - required;
            results.Add(pool_, NetResult{shape, pair.r1, pair.r2, c.index, value, delta, std::fabs(delta)});
        };

        // Up to 50 pairs upwards from the split point, up to 50 downwards from just below it,
        // then whichever side has more continues until 100 pairs have been examined. A repeated
        // triple that is skipped still counts as examined.
        const size_t split = pairs.LowerBound(TargetPairValue(r3InSeries, c.value, required));
        const size_t above = pairs.size() - split;
        const size_t below = split;
        const size_t up = std::min(kHalfWindow, above);
        const size_t down = std::min(kHalfWindow, below);
        const size_t moreUp = std::min(above - up, kWindow - up - down);
        const size_t moreDown = std::min(below - down, kWindow - up - down - moreUp);

        for (size_t i = 0; i < up; ++i) {
            evaluate(pairs[split + i]);
        }
        for (size_t i = 1; i <= down; ++i) {
            evaluate(pairs[split - i]);
        }
        for (size_t i = 0; i < moreUp; ++i) {
            evaluate(pairs[split + up + i]);
        }
        for (size_t i = 1; i <= moreDown; ++i) {
            evaluate(pairs[split - down - i]);
        }
    }
}

}  // namespace zorvik
