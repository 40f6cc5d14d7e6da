#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/networks/ResistorTolerances.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The values one resistor position may use, each with its tolerance, before the calculation's
// table is chosen.
using PositionValues = std::vector<TableValue>;

// The table one calculation uses, the four candidate lists drawn from it and each position's
// tolerances. The table is the E24 table when every value is one of its entries, so that E24
// runs keep the indices they always had; else the first of the E48, E96 and E192 tables that
// holds every value; else a table made of all the values. Each list is ascending without
// repeats; each position keeps the tolerances its own values came with, a value given twice for
// one position counting with the wider of its two, so that the net tolerance stays a worst case.
class NetworkRequest {
public:
    static constexpr int kPositions = ResistorTolerances::kPositions;

    // Throws std::length_error when the values together are more than a table holds.
    explicit NetworkRequest(const std::array<PositionValues, kPositions>& positions);
    NetworkRequest(const NetworkRequest&) = delete;
    NetworkRequest& operator=(const NetworkRequest&) = delete;

    const std::shared_ptr<const ValueTable>& Table() const { return table_; }
    // The list of `position`, 0 for R1 to 3 for R4.
    const CandidateList& List(int position) const { return lists_[static_cast<size_t>(position)]; }
    const ResistorTolerances& Tolerances() const { return tolerances_; }

private:
    std::shared_ptr<const ValueTable> table_;
    std::array<CandidateList, kPositions> lists_;
    ResistorTolerances tolerances_;  // refers to *table_
};

}  // namespace zorvik
