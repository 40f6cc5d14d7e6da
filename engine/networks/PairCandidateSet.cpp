#include "engine/networks/PairCandidateSet.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/networks/internal/PairRule.h"
#include "engine/support/StableRadixSort.h"

namespace zorvik {

namespace {

bool StrictlyAscending(const CandidateList& list)
{
    return std::adjacent_find(list.begin(), list.end(),
                              [](const BaseValue& a, const BaseValue& b) { return a.index >= b.index; })
        == list.end();
}

// Lists form pairs of equal value in the order of their keys as shown (by R1 candidate, then by
// R2 candidate, for ascending lists), which differs from the table's key order where R1 and R2
// were swapped: such runs are put back in that order.
void SortEqualValuesByShownKey(LargeVector<PairCandidate>& pairs)
{
    const auto byKey = [](const PairCandidate& a, const PairCandidate& b) {
        return MakePairKey(a.r1, a.r2) < MakePairKey(b.r1, b.r2);
    };
    for (auto run = pairs.begin(); run != pairs.end();) {
        const double value = run->value;
        const auto end = std::find_if(run, pairs.end(), [value](const PairCandidate& p) { return p.value != value; });
        if (end - run > 1) {
            std::sort(run, end, byKey);
        }
        run = end;
    }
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
    const PairRule rule(r1, r2, table.ValueCount());
    if (!rule.MaySwap()) {
        // Lists of the same values, as the main window's "= R1" gives: the table's pairs they
        // hold, as they stand, with nothing more to ask of the others.
        for (const PairCandidate& pair : table.ByValue()) {
            if (rule.FormsAsItStands(pair)) {
                pairs_.push_back(pair);
            }
        }
        view_ = pairs_;
        return;
    }
    for (const PairCandidate& pair : table.ByValue()) {
        if (rule.FormsAsItStands(pair)) {
            pairs_.push_back(pair);
        } else if (rule.FormsSwapped(pair)) {
            pairs_.push_back(PairCandidate{pair.value, pair.r2, pair.r1});
        }
    }
    SortEqualValuesByShownKey(pairs_);
    view_ = pairs_;
}

void PairCandidateSet::CombineAndSort(const CandidateList& r1, const CandidateList& r2, const PairTable& table)
{
    const PairRule rule(r1, r2, table.ValueCount());
    for (const BaseValue& a : r1) {
        for (const BaseValue& b : r2) {
            if (const std::optional<PairCandidate> pair = rule.Form(a.index, b.index, table)) {
                pairs_.push_back(*pair);
            }
        }
    }
    StableRadixSort(pairs_, scratch_, [](const PairCandidate& pair) { return pair.value; });
    view_ = pairs_;
}

size_t PairCandidateSet::LowerBound(double target) const
{
    const auto found = std::lower_bound(view_.begin(), view_.end(), target,
                                        [](const PairCandidate& pair, double t) { return pair.value < t; });
    return static_cast<size_t>(found - view_.begin());
}

}  // namespace zorvik
