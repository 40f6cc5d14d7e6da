#include "ResultListing.h"

#include <algorithm>

#include "ValueText.h"

ResistorLabels::ResistorLabels() {
    for (int index = 0; index < BaseValueTable::kSize; ++index) labels_[static_cast<size_t>(index)] = BaseValueLabel(index);
}

const std::string& ResistorLabels::Of(int32_t index) const {
    return index < 0 ? unused_ : labels_[static_cast<size_t>(index)];
}

size_t ListedCount(const ResultSet& results, size_t limit) {
    return limit == 0 ? results.size() : std::min(limit, results.size());
}
