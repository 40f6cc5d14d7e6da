#include "PairCandidateSet.h"

#include <algorithm>
#include <array>

#include "StableRadixSort.h"

namespace {

bool StrictlyAscending(const CandidateList& list)
{
    return std::adjacent_find(list.begin(), list.end(), [](const BaseValue& a, const BaseValue& b) {
               return a.index >= b.index;
           }) == list.end();
}

std::array<bool, BaseValueTable::kSize> Membership(const CandidateList& list)
{
    std::array<bool, BaseValueTable::kSize> member{};
    for (const BaseValue& entry : list) {
        member[static_cast<size_t>(entry.index)] = true;
    }
    return member;
}

}  // namespace

void PairCandidateSet::Build(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    pairs_.clear();
    if (StrictlyAscending(r1) && StrictlyAscending(r2)) {
        FilterTable(r1, r2, table);
    } else {
        CombineAndSort(r1, r2, table);
    }
}

void PairCandidateSet::FilterTable(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    const std::array<bool, BaseValueTable::kSize> inR1 = Membership(r1);
    const std::array<bool, BaseValueTable::kSize> inR2 = Membership(r2);
    for (const PairCandidate& pair : table.ByValue()) {
        if (inR1[static_cast<size_t>(pair.r1)] && inR2[static_cast<size_t>(pair.r2)]) {
            pairs_.push_back(pair);
        }
    }
}

void PairCandidateSet::CombineAndSort(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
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
