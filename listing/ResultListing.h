#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/networks/ResistorTolerances.h"
#include "engine/networks/ResultSet.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// The labels of a table's values (4K7, 2M2, 4K99, ...), made once: the writers print hundreds of
// thousands of them and would otherwise format the same texts over and over.
class ResistorLabels {
public:
    explicit ResistorLabels(const ValueTable& values);
    // Label of table entry `index`; the empty text for -1 (position unused).
    const std::string& Of(int32_t index) const;
    int size() const { return static_cast<int>(labels_.size()); }

private:
    std::vector<std::string> labels_;
    std::string unused_;
};

// What an output writer prints: the first `count` results of a calculation and its request, with
// the labels and tolerances of the table the results were calculated with.
struct ResultListing {
    const ResultSet& results;
    const ResistorLabels& labels;
    const ResistorTolerances& tolerances;
    double required;  // ohms
    uint32_t mask;
    size_t count;  // at most results.size()
    bool fourResistors = false;  // a four-resistor shape was asked: the listing shows R4 too
};

// The resistor positions a listing shows: R1 to R3, and R4 when a four-resistor shape was asked.
size_t ShownPositions(const ResultListing& listing);

// The number of results to print for `limit` (0 means all).
size_t ListedCount(const ResultSet& results, size_t limit);

}  // namespace zorvik
