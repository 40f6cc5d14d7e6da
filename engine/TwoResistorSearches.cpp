/*
 * Turns R1 candidates, alone or paired with R2 candidates, into NetResult records for the result
 * set.
 */
#include "TwoResistorSearches.h"

#include <cmath>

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
    for (const BaseValue& a : r1) {
        for (const BaseValue& b : r2) {
            const NetResult* pair = table.Find(MakePairKey(a.index, b.index));
            if (pair == nullptr) {
                continue;
            }
            const double delta = pair->value - required;
            // The signed delta and its size are both passed on: a pair of 990 for a required 1000
            // gives -10 and 10. The -1 fills the unused third index.
            results.Add(pool, NetResult{table.type(), pair->r1, pair->r2, -1, pair->value, delta, std::fabs(delta)});
        }
    }
}
