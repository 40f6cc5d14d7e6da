#pragma once

#include <cstdint>

#include "engine/values/ValueTable.h"

namespace zorvik {

// The inputs of one calculation, as the searches see them: the candidate lists and the value
// table they are drawn from, whose pair tables the pair searches use. The request only refers to
// them for the length of one Calculate.
struct CalcRequest {
    uint32_t mask;  // or of the NetType codes to search; bits above 0x40 are ignored
    double required;  // ohms, not negative
    const ValueTable& values;
    const CandidateList& r1Candidates;
    const CandidateList& r2Candidates;  // read by the two- and three-resistor shapes
    const CandidateList& r3Candidates;  // read by the three-resistor shapes only
};

}  // namespace zorvik
