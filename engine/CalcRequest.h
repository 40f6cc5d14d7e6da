#pragma once

#include <cstdint>

#include "BaseValueTable.h"

// The inputs of one calculation, as the searches see them. The candidate lists belong to the
// calculator; the request only refers to them for the length of one Calculate.
struct CalcRequest {
    uint32_t mask;     // or of the NetType codes to search; bits above 0x40 are ignored
    double required;   // ohms, not negative
    const CandidateList& r1Candidates;
    const CandidateList& r2Candidates;  // read by the two- and three-resistor shapes
    const CandidateList& r3Candidates;  // read by the three-resistor shapes only
};
