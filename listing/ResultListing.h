#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseValueTable.h"
#include "ResultSet.h"

// The labels of all standard values (4K7, 2M2, ...), made once: the writers print hundreds of
// thousands of them and would otherwise format the same 217 texts over and over.
class ResistorLabels {
public:
    ResistorLabels();
    // Label of table entry `index`; the empty text for -1 (position unused).
    const std::string& Of(int32_t index) const;

private:
    std::array<std::string, BaseValueTable::kSize> labels_;
    std::string unused_;
};

// What an output writer prints: the first `count` results of a calculation and its request.
struct ResultListing {
    const ResultSet& results;
    const ResistorLabels& labels;
    double required;  // ohms
    uint32_t mask;
    size_t count;  // at most results.size()
};

// The number of results to print for `limit` (0 means all).
size_t ListedCount(const ResultSet& results, size_t limit);
