/*
 * Lays out a value table's labels in table order, so a result's resistor index finds its text
 * directly.
 */
#include "listing/ResultListing.h"

#include <algorithm>

namespace zorvik {

ResistorLabels::ResistorLabels(const ValueTable& values)
{
    labels_.reserve(static_cast<size_t>(values.size()));
    for (int index = 0; index < values.size(); ++index) labels_.push_back(values.Label(index));
}

const std::string& ResistorLabels::Of(int32_t index) const
{
    // The reference points into this object, which must outlive it.
    return index < 0 ? unused_ : labels_[static_cast<size_t>(index)];
}

size_t ShownPositions(const ResultListing& listing)
{
    return listing.fourResistors ? 4 : 3;
}

size_t ListedCount(const ResultSet& results, size_t limit)
{
    // With 50 results, limit 80 gives 50, keeping row loops in range.
    return limit == 0 ? results.size() : std::min(limit, results.size());
}

}  // namespace zorvik
