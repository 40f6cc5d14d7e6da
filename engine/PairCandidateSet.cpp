#include "PairCandidateSet.h"

#include <algorithm>

#include "StableRadixSort.h"

void PairCandidateSet::Build(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    pairs_.clear();
    for (const BaseValue& a : r1) {
        for (const BaseValue& b : r2) {
            if (const NetResult* pair = table.Find(MakePairKey(a.index, b.index))) {
                pairs_.push_back(PairCandidate{pair->value, pair->r1, pair->r2});
            }
        }
    }
    StableRadixSort(pairs_, scratch_, [](const PairCandidate& pair) { return pair.value; });
}

size_t PairCandidateSet::LowerBound(double target) const
{
    const auto found = std::lower_bound(pairs_.begin(), pairs_.end(), target,
                                        [](const PairCandidate& pair, double t) { return pair.value < t; });
    return static_cast<size_t>(found - pairs_.begin());
}
