#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/networks/NetResult.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The tolerance of each resistor of a result, in percent, by position. A table holds one
// tolerance per value, but the positions of one calculation may draw the same value from sources
// of different tolerance (E96 values for R1 at 1 %, E24 values for R2 at 5 %, both holding 1k);
// each position keeps its own here, so a result's tolerances are those of the parts the user
// would fit.
class ResistorTolerances {
public:
    static constexpr int kPositions = 4;  // R1 to R4

    // Every position starts with the table's own tolerances.
    explicit ResistorTolerances(const ValueTable& values);

    // Gives table entry `index` the tolerance `percent` in `position` (0 for R1 to 3 for R4).
    void Set(int position, int32_t index, double percent);

    // Tolerance of table entry `index` in `position`; 0 for -1 (position unused).
    double Of(int position, int32_t index) const;

    // The tolerance of the result's network (NetTolerance) from its resistors' tolerances.
    double Net(const NetResult& result) const;

private:
    const ValueTable& values_;
    std::array<std::vector<double>, kPositions> byPosition_;
};

}  // namespace zorvik
