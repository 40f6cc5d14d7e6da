#pragma once

#include "BaseValueTable.h"
#include "NetResultPool.h"
#include "PairTable.h"
#include "ShapeResultSet.h"

// The searches of at most two resistors. Their delta is value - required: positive when the
// network is too large. Results are filed in the order produced (by R1 candidate, then by R2
// candidate), which is the order equally good results keep.

// "Nearest R": every R1 candidate on its own.
void SearchNearest(const CandidateList& r1, double required, NetResultPool& pool, ShapeResultSet& results);

// "R1 || R2" or "R1 + R2", after the table: every pair of an R1 and an R2 candidate that the
// table holds, that is whose R1 value is not below its R2 value.
void SearchPairs(const CandidateList& r1, const CandidateList& r2, const PairTable& table, double required,
                 NetResultPool& pool, ShapeResultSet& results);
