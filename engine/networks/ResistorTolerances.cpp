/*
 * Keeps a separate copy of the value table's tolerances for each position, lets single entries be
 * overridden, and combines a result's four into its network tolerance.
 */
#include "engine/networks/ResistorTolerances.h"

#include "engine/networks/NetTolerance.h"

namespace zorvik {

// Only a reference to the table is kept, so it must outlive this object.
ResistorTolerances::ResistorTolerances(const ValueTable& values)
    : values_(values)
{
    for (std::vector<double>& tolerances : byPosition_) {
        for (int index = 0; index < values.size(); ++index) tolerances.push_back(values.Tolerance(index));
    }
}

void ResistorTolerances::Set(int position, int32_t index, double percent)
{
    // Unlike in Of, -1 is not accepted here.
    byPosition_[static_cast<size_t>(position)][static_cast<size_t>(index)] = percent;
}

double ResistorTolerances::Of(int position, int32_t index) const
{
    // Tested before the cast, which would turn -1 into a huge subscript.
    return index < 0 ? 0.0 : byPosition_[static_cast<size_t>(position)][static_cast<size_t>(index)];
}

double ResistorTolerances::Net(const NetResult& result) const
{
    return NetTolerance(result, values_, Of(0, result.r1), Of(1, result.r2), Of(2, result.r3), Of(3, result.r4));
}

}  // namespace zorvik
