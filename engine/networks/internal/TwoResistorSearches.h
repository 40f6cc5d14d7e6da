#pragma once

#include "engine/networks/NetResultPool.h"
#include "engine/networks/PairCandidateSet.h"
#include "engine/networks/PairTable.h"
#include "engine/networks/ShapeResultSet.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The searches of at most two resistors. Their delta is value - required: positive when the
// network is too large. Equally good results keep the order in which the lists produce them:
// by R1 candidate, then by R2 candidate.

// "Nearest R": every R1 candidate on its own.
void SearchNearest(const CandidateList& r1, double required, NetResultPool& pool, ShapeResultSet& results);

// "R1 || R2" or "R1 + R2", after the table: every pair of an R1 and an R2 candidate that
// PairRule forms, with the table's value of the two.
void SearchPairs(const CandidateList& r1, const CandidateList& r2, const PairTable& table, double required,
                 NetResultPool& pool, ShapeResultSet& results);

// The same results as SearchPairs for strictly ascending R1 and R2 lists, taken from their pair
// set (PairCandidateSet::FiltersTable), filed in ascending |delta| and equal |delta| in the
// order SearchPairs files them, so that the merge has nothing left to sort. `type` is that of
// the table the pair set was built from.
void SearchPairsByDeviation(const PairCandidateSet& pairs, NetType type, double required, NetResultPool& pool,
                            ShapeResultSet& results);

}  // namespace zorvik
