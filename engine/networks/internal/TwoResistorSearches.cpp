#include "engine/networks/internal/TwoResistorSearches.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/networks/internal/PairRule.h"

namespace zorvik {

void SearchNearest(const CandidateList& r1, double required, NetResultPool& pool, ShapeResultSet& results)
{
    for (const BaseValue& candidate : r1) {
        const double delta = candidate.value - required;
        results.Add(pool, NetResult{NetNearest, candidate.index, -1, -1, candidate.value, delta, std::fabs(delta)});
    }
}

void SearchPairs(const CandidateList& r1, const CandidateList& r2, const PairTable& table, double required,
                 NetResultPool& pool, ShapeResultSet& results)
{
    const PairRule rule(r1, r2, table.ValueCount());
    for (const BaseValue& a : r1) {
        for (const BaseValue& b : r2) {
            const std::optional<PairCandidate> pair = rule.Form(a.index, b.index, table);
            if (!pair) {
                continue;
            }
            const double delta = pair->value - required;
            results.Add(pool, NetResult{table.Type(), pair->r1, pair->r2, -1, pair->value, delta, std::fabs(delta)});
        }
    }
}

void SearchPairsByDeviation(const PairCandidateSet& pairs, NetType type, double required, NetResultPool& pool,
                            ShapeResultSet& results)
{
    const auto deviation = [&](size_t position) { return std::fabs(pairs[position].value - required); };
    const auto file = [&](const PairCandidate& pair) {
        const double delta = pair.value - required;
        results.Add(pool, NetResult{type, pair.r1, pair.r2, -1, pair.value, delta, std::fabs(delta)});
    };
    // Two cursors walk outwards from the required value, `below` downwards over the smaller pairs
    // and `above` upwards over the others; along each the deviation never decreases, so taking
    // the nearer side each time files the pairs by deviation. Pairs of one deviation (one value,
    // or two on either side) are filed in key order, the order the lists produce them.
    size_t below = pairs.LowerBound(required);
    size_t above = below;
    std::vector<PairCandidate> tied;
    while (below > 0 || above < pairs.size()) {
        const bool downwards = above == pairs.size() || (below > 0 && deviation(below - 1) <= deviation(above));
        const PairCandidate& nearest = downwards ? pairs[--below] : pairs[above++];
        const double step = std::fabs(nearest.value - required);
        const bool moreBelow = below > 0 && deviation(below - 1) == step;
        const bool moreAbove = above < pairs.size() && deviation(above) == step;
        if (!moreBelow && !moreAbove) {
            file(nearest);
            continue;
        }
        tied.assign(1, nearest);
        for (; below > 0 && deviation(below - 1) == step; --below) {
            tied.push_back(pairs[below - 1]);
        }
        for (; above < pairs.size() && deviation(above) == step; ++above) {
            tied.push_back(pairs[above]);
        }
        std::sort(tied.begin(), tied.end(), [](const PairCandidate& a, const PairCandidate& b) {
            return MakePairKey(a.r1, a.r2) < MakePairKey(b.r1, b.r2);
        });
        for (const PairCandidate& pair : tied) {
            file(pair);
        }
    }
}

}  // namespace zorvik
