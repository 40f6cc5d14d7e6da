#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/values/ValueTable.h"

namespace zorvik {

// Which positions of a four-resistor shape may trade resistors without changing the circuit.
enum class FourSymmetry {
    kAllFour,  // R1 + R2 + R3 + R4: any order
    kPairsAndTheirOrder,  // (R1 + R2) || (R3 + R4): within each pair, and the pairs themselves
    kFirstThree,  // (R1 + R2 + R3) || R4: R1, R2 and R3 in any order
    kBothPairs,  // (R1 + R2) || R3 || R4: R1 with R2, and R3 with R4
    kFirstPair,  // ((R1 + R2) || R3) + R4: R1 with R2 only
};

// Tells whether an assignment of table indices to R1..R4 is the one way a circuit is listed:
// of all the orders of the same circuit that the positions' lists allow (each resistor a value
// its position's list holds), the one whose indices R1, R2, R3, R4 come first from the largest,
// compared position by position. So within a group of positions that may trade, the larger
// value stands first, as the pair rule of two resistors has it; a resistor that only one
// position's list holds stays there.
class CanonicalOrder {
public:
    // The lists of R1 to R4 (any order, repeats allowed) and the number of values of their table.
    CanonicalOrder(const std::array<const CandidateList*, 4>& lists, int tableSize);

    bool IsCanonical(FourSymmetry symmetry, const std::array<int32_t, 4>& indices) const;

private:
    using Order = std::array<uint8_t, 4>;

    // positions_[i]: bit p set when the list of position p holds table index i.
    std::vector<uint8_t> positions_;
    bool sameLists_ = true;  // every list holds the same values: every order is allowed
    // Per symmetry, the orders other than the one given: order[p] is the position whose
    // resistor moves to p.
    std::array<std::vector<Order>, 5> orders_;
};

}  // namespace zorvik
