#pragma once

#include <cstddef>
#include <span>

#include "engine/networks/NetResult.h"
#include "engine/networks/NetResultPool.h"
#include "engine/support/LargeBlocks.h"

namespace zorvik {

// A result and its sort key (|delta|), side by side so that sorting never touches the record.
struct KeyedResult {
    double key;
    NetResult* record;
};

// Records lying next to each other in memory, in the order they were filed.
struct RecordSegment {
    NetResult* first;
    size_t count;
};

// One shape's records in key order: segments of records, or keyed entries when a sort was needed.
struct ShapeRun {
    std::span<const RecordSegment> segments;
    std::span<const KeyedResult> keyed;
};

// The results of one network shape, in the order its search filed them, until SortByKey orders
// them by absDelta for the merge, keeping that order among equal keys.
//
// The pool hands out the records of one search one after another in memory, so the set keeps
// them as a few segments instead of an entry per result: the largest calculations file millions
// of results, and a search that files them in key order, as the two-resistor searches do, needs
// nothing more. The others get an entry per result, with its key, when they are sorted.
class ShapeResultSet {
public:
    // Takes a record from the pool, fills it with `result` and files it. On std::bad_alloc
    // nothing has been taken from the pool and the set is unchanged.
    void Add(NetResultPool& pool, const NetResult& result)
    {
        if (segments_.size() == segments_.capacity()) {
            segments_.reserve(segments_.empty() ? kFirstCapacity : 2 * segments_.capacity());
        }
        NetResult* record = pool.Acquire(result);
        if (!segments_.empty() && segments_.back().first + segments_.back().count == record) {
            ++segments_.back().count;
        } else {
            segments_.push_back(RecordSegment{record, 1});  // capacity ensured above
        }
        inKeyOrder_ = inKeyOrder_ && result.absDelta >= lastKey_;
        lastKey_ = result.absDelta;
        ++size_;
    }

    // Empties the set, whose records the owner gives back to the pool all at once
    // (NetResultPool::ReleaseAll); its memory is kept for the next calculation.
    void Clear() noexcept;

    // Empties the set once the merge has read it. Its memory is freed when it is far more than
    // this calculation used, so that a small calculation after a large one keeps about what it
    // needs, while calculations of similar size go on reusing it. True when it freed memory.
    bool ClearAfterMerge() noexcept;

    // Orders the records by absDelta, stably. Nothing to do when they were filed in that order;
    // otherwise `scratch` is working space whose memory is kept for the next sort. On
    // std::bad_alloc the set is as it was.
    void SortByKey(LargeVector<KeyedResult>& scratch);

    // The records in filing order.
    std::span<const RecordSegment> Segments() const { return segments_; }
    // The records in key order; valid after SortByKey until the set changes.
    ShapeRun SortedRun() const;
    size_t size() const { return size_; }

private:
    static constexpr size_t kFirstCapacity = 16;

    LargeVector<RecordSegment> segments_;
    LargeVector<KeyedResult> keyed_;  // the records sorted by key, when filed out of order
    size_t size_ = 0;
    bool inKeyOrder_ = true;
    bool sorted_ = false;  // keyed_ holds the records in key order
    double lastKey_ = 0.0;
};

}  // namespace zorvik
