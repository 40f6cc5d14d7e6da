#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "engine/networks/NetResult.h"
#include "engine/networks/PairTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// What a calculation asks of the four-resistor shapes.
struct FourResistorRequest {
    // The most networks a search may be asked for, and how many it finds unless told otherwise.
    static constexpr size_t kMostNetworks = 100000;
    static constexpr size_t kDefaultNetworks = 1000;

    uint32_t shapes = 0;  // or of four-resistor NetType codes; other bits are ignored
    size_t best = kDefaultNetworks;  // networks to find, 1 to kMostNetworks
    std::stop_token stop;  // a stop request ends the search within milliseconds
};

// The exact search of the ten four-resistor shapes: of every network the four positions' lists
// can form, the `best` with the smallest |value - required|, each circuit once. Of the orders of
// a circuit's resistors that the lists allow, the one listed has the largest R1, then the
// largest R2, R3 and R4 (table indices ascend with the values): within a group of positions
// that may trade, the larger value first, as the pair rule has it. Equally good networks are
// ordered by shape (as NetType lists them), then by the table indices of R1, R2, R3 and R4,
// ascending. Its delta is value - required.
//
// A network's value is its formula's joins innermost first, a series join x + y, a parallel one
// (x * y) / (x + y): a chain ((R1 op R2) op R3) op R4 takes R1 and R2 first, then R3, then R4;
// "R1 + R2 + R3 + R4", "R1 || R2 || R3 || R4" and the other pairs of pairs join R1 with R2, R3
// with R4, then the two pairs.
//
// The pairs come from the pair tables, sorted by value. Each pair of R1 and R2 (of a pair of
// pairs) and each R3 and R4 (of a chain) is a target: the partner pair that would hit the
// required value follows from it, and the networks about that partner are evaluated outwards
// until they miss by more than the bound, the |delta| of the worst network kept so far. Targets
// are walked nearest first, and the walk ends at the first whose nearest network lies beyond
// the bound; a few networks about the nearest targets seed the bound first. So the work grows
// with the number of pairs (and of R3 and R4 values) and with N, not with n^4.
class FourResistorSearch {
public:
    // The pair tables of the table the lists are drawn from; they must outlive the search.
    explicit FourResistorSearch(const PairTables& pairs)
        : pairs_(pairs)
    {
    }

    // The networks of `request`, best first, as result records (r1 to r4 set); empty when
    // `required` is not finite, for no network comes within a finite distance of it. Returns
    // false, with `found` emptied, when a stop was requested before the search finished.
    bool Run(const FourResistorRequest& request, const std::array<const CandidateList*, 4>& lists, double required,
             std::vector<NetResult>& found) const;

private:
    const PairTables& pairs_;
};

}  // namespace zorvik
