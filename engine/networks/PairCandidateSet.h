#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/networks/PairTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The pairs the R1 and R2 candidate lists form in one pair table, ascending by value; equal
// values keep the order of the lists (by R1 candidate, then by R2 candidate), which decides the
// order of equally good three-resistor results.
class PairCandidateSet {
public:
    // Replaces the contents with every pair (a of r1, b of r2) that PairRule forms, with its
    // value from `table`. The set may refer to the table's own pairs, so it is read only while
    // the table lives.
    void Build(const CandidateList& r1, const CandidateList& r2, const PairTable& table);

    // True when Build takes the pairs of these lists from the table's value order: lists in
    // strictly ascending index order, whose pairs of equal value then stand in key order.
    static bool FiltersTable(const CandidateList& r1, const CandidateList& r2);

    // Position of the first pair whose value is not less than `target`; size() when there is none.
    size_t LowerBound(double target) const;

    const PairCandidate& operator[](size_t position) const { return view_[position]; }
    size_t size() const { return view_.size(); }

private:
    // Lists in ascending index order without repeats (as the main window makes them) form each
    // table pair at most once, as it stands or with R1 and R2 swapped, and produce pairs of one
    // value in the order of their keys as formed: the table's own value order, filtered, is the
    // answer once the few runs of equal value that hold a swapped pair are put back in that
    // order. Lists of every table value need not even be filtered.
    void FilterTable(const CandidateList& r1, const CandidateList& r2, const PairTable& table);
    // Any other lists: every pair in production order, then a stable sort by value.
    void CombineAndSort(const CandidateList& r1, const CandidateList& r2, const PairTable& table);

    std::span<const PairCandidate> view_;  // pairs_, or all of the table's pairs
    LargeVector<PairCandidate> pairs_;
    LargeVector<PairCandidate> scratch_;
};

}  // namespace zorvik
