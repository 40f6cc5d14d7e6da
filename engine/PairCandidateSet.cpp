/*
 * Collects the pairs that two candidate lists form in a pair table, ready for lookup by value.
 * Build empties the set, then either filters the table's own value order or combines the lists and
 * sorts. Both paths end by setting view_, which LowerBound searches by halving, so it must be
 * ascending by value.
 */
#include "engine/PairCandidateSet.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/StableRadixSort.h"

namespace zorvik {

namespace {

bool StrictlyAscending(const CandidateList& list)
{
    // Looks for the first index that does not rise, so a repeat counts as disorder: 3, 5, 5 fails.
    // Empty and one-entry lists pass.
    return std::adjacent_find(list.begin(), list.end(),
                              [](const BaseValue& a, const BaseValue& b) { return a.index >= b.index; })
        == list.end();
}

// member[i] is 1 when table index i is in the list.
std::vector<uint8_t> Membership(const CandidateList& list, int tableSize)
{
    std::vector<uint8_t> member(static_cast<size_t>(tableSize), 0);
    for (const BaseValue& entry : list) {
        // Each index must lie in 0 to tableSize - 1; a repeat just sets the same flag again.
        member[static_cast<size_t>(entry.index)] = 1;
    }
    return member;
}

}  // namespace

void PairCandidateSet::Build(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    view_ = {};
    pairs_.clear();
    if (FiltersTable(r1, r2)) {
        FilterTable(r1, r2, table);
    } else {
        CombineAndSort(r1, r2, table);
    }
}

bool PairCandidateSet::FiltersTable(const CandidateList& r1, const CandidateList& r2)
{
    return StrictlyAscending(r1) && StrictlyAscending(r2);
}

void PairCandidateSet::FilterTable(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    if (static_cast<int>(r1.size()) == table.ValueCount() && static_cast<int>(r2.size()) == table.ValueCount()) {
        view_ = table.ByValue();  // strictly ascending lists as long as the table: all of it
        return;
    }
    const std::vector<uint8_t> inR1 = Membership(r1, table.ValueCount());
    const std::vector<uint8_t> inR2 = Membership(r2, table.ValueCount());
    for (const PairCandidate& pair : table.ByValue()) {
        if (inR1[static_cast<size_t>(pair.r1)] && inR2[static_cast<size_t>(pair.r2)]) {
            pairs_.push_back(pair);
        }
    }
    view_ = pairs_;
}

void PairCandidateSet::CombineAndSort(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    for (const BaseValue& a : r1) {
        for (const BaseValue& b : r2) {
            // Find gives nothing when b's index is above a's: r1 indices 3, 1 with r2 indices 2, 0
            // yield (3, 2), (3, 0) and (1, 0), but not (1, 2).
            if (const std::optional<NetResult> pair = table.Find(MakePairKey(a.index, b.index))) {
                pairs_.push_back(PairCandidate{pair->value, pair->r1, pair->r2});
            }
        }
    }
    StableRadixSort(pairs_, scratch_, [](const PairCandidate& pair) { return pair.value; });
    view_ = pairs_;
}

size_t PairCandidateSet::LowerBound(double target) const
{
    // For values 10, 20, 20, 30 a target of 20 gives 1 and a target of 31 gives 4.
    const auto found = std::lower_bound(view_.begin(), view_.end(), target,
                                        [](const PairCandidate& pair, double t) { return pair.value < t; });
    return static_cast<size_t>(found - view_.begin());
}

}  // namespace zorvik
