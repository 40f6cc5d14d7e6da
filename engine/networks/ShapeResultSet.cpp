/*
 * Resets one shape's results and puts them in key order for the merge: results filed in order are
 * read straight from their segments, others through keyed entries sorted stably.
 */
#include "engine/networks/ShapeResultSet.h"

#include "engine/support/StableRadixSort.h"

namespace zorvik {

void ShapeResultSet::Clear() noexcept
{
    segments_.clear();
    keyed_.clear();
    size_ = 0;
    inKeyOrder_ = true;
    sorted_ = false;
    lastKey_ = 0.0;
}

bool ShapeResultSet::ClearAfterMerge() noexcept
{
    bool freed = false;
    if (segments_.capacity() > 2 * segments_.size() + kFirstCapacity) {
        segments_ = LargeVector<RecordSegment>();
        freed = true;
    }
    // After a calculation filed in key order keyed_ is empty, so any capacity above 16 is freed;
    // this must precede Clear, which zeroes the sizes.
    if (keyed_.capacity() > 2 * keyed_.size() + kFirstCapacity) {
        keyed_ = LargeVector<KeyedResult>();
        freed = true;
    }
    Clear();
    return freed;
}

void ShapeResultSet::SortByKey(LargeVector<KeyedResult>& scratch)
{
    if (inKeyOrder_ || sorted_) {
        return;
    }
    keyed_.clear();
    keyed_.reserve(size_);
    for (const RecordSegment& segment : segments_) {
        for (NetResult* record = segment.first; record != segment.first + segment.count; ++record) {
            keyed_.push_back(KeyedResult{record->absDelta, record});
        }
    }
    StableRadixSort(keyed_, scratch, [](const KeyedResult& entry) { return entry.key; });
    // Set last, so a std::bad_alloc above leaves the segments authoritative.
    sorted_ = true;
}

ShapeRun ShapeResultSet::SortedRun() const
{
    if (sorted_) {
        return ShapeRun{{}, keyed_};
    }
    return ShapeRun{segments_, {}};
}

}  // namespace zorvik
