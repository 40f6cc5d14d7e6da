#pragma once

#include "engine/networks/NetResult.h"
#include "engine/networks/NetResultPool.h"
#include "engine/networks/PairCandidateSet.h"
#include "engine/networks/ShapeResultSet.h"
#include "engine/networks/TripleKeySet.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The search shared by the four three-resistor shapes: a pair of R1 and R2 (from a pair table)
// joined with R3 in series or in parallel. For each R3 candidate it works out the pair value
// that would hit the required value exactly and evaluates only a window of 100 pairs around that
// value in the pair set: normally 50 at or above it and 50 below, one side making up what the
// other lacks. With an R3 that no pair can bring to the required value the window goes to the
// end of the pair set that comes nearest (the smallest pairs in series, the largest in
// parallel). Its delta is required - value: positive when the network is too small.
class ThreeResistorSearch {
public:
    // Pairs examined per R3 candidate, and how many of them each side gets first.
    static constexpr size_t kWindow = 100;
    static constexpr size_t kHalfWindow = kWindow / 2;

    ThreeResistorSearch(NetResultPool& pool, TripleKeySet& tripleKeys)
        : pool_(pool)
        , tripleKeys_(tripleKeys)
    {
    }

    // Files the results of `shape` (NetSeries3, NetParallel3, NetSeriesParallel or
    // NetParallelSeries) into `results`, by R3 candidate and then in evaluation order. The
    // symmetric shapes (three in series, three in parallel) file each multiset of three values
    // once, under the first R3 candidate that reaches it. `pairs` must come from the table of the
    // shape: the series table for NetSeries3 and NetSeriesParallel, the parallel one otherwise.
    void Run(NetType shape, const PairCandidateSet& pairs, const CandidateList& r3, double required,
             ShapeResultSet& results);

private:
    NetResultPool& pool_;
    TripleKeySet& tripleKeys_;
};

}  // namespace zorvik
