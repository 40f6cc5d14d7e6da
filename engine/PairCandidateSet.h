#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseValueTable.h"
#include "PairTable.h"

// The pairs the R1 and R2 candidate lists form in one pair table, ascending by value; equal
// values keep the order of the lists (by R1 candidate, then by R2 candidate), which decides the
// order of equally good three-resistor results.
class PairCandidateSet {
public:
    // Replaces the contents with every pair (a of r1, b of r2) present in `table`.
    void Build(const CandidateList& r1, const CandidateList& r2, const PairTable& table);

    // Position of the first pair whose value is not less than `target`; size() when there is none.
    size_t LowerBound(double target) const;

    const PairCandidate& operator[](size_t position) const { return pairs_[position]; }
    size_t size() const { return pairs_.size(); }

private:
    // Lists in ascending index order without repeats (as the main window makes them) produce
    // their pairs in key order, so the table's own value order, filtered, is already the answer.
    void FilterTable(const CandidateList& r1, const CandidateList& r2, const PairTable& table);
    // Any other lists: every pair in production order, then a stable sort by value.
    void CombineAndSort(const CandidateList& r1, const CandidateList& r2, const PairTable& table);

    std::vector<PairCandidate> pairs_;
    std::vector<PairCandidate> scratch_;
};
