#pragma once

#include <cstddef>
#include <vector>

#include "engine/NetResult.h"
#include "engine/NetResultPool.h"
#include "engine/StableRadixSort.h"

namespace zorvik {

// A result and its sort key (|delta|), side by side so that ordering never touches the record.
struct KeyedResult {
    double key;
    NetResult* record;
};

// The results of one network shape, in the order its search filed them, until SortByKey orders
// them by key for the merge, keeping that order among equal keys.
class ShapeResultSet {
public:
    // Takes a record from the pool, fills it with `result` and files it under its absDelta. On
    // std::bad_alloc nothing has been taken from the pool and the set is unchanged.
    void Add(NetResultPool& pool, const NetResult& result)
    {
        if (entries_.size() == entries_.capacity()) {
            entries_.reserve(entries_.empty() ? kFirstCapacity : 2 * entries_.capacity());
        }
        NetResult* record = pool.Acquire(result);
        entries_.push_back(KeyedResult{result.absDelta, record});  // capacity ensured above
    }

    // Empties the set, whose records the owner gives back to the pool all at once
    // (NetResultPool::ReleaseAll); its memory is kept for the next calculation.
    void Clear() noexcept { entries_.clear(); }

    // Orders the entries by key, stably. `scratch` is working space whose memory is kept for the
    // next sort; on std::bad_alloc the entries are as they were.
    void SortByKey(std::vector<KeyedResult>& scratch)
    {
        StableRadixSort(entries_, scratch, [](const KeyedResult& entry) { return entry.key; });
    }

    const std::vector<KeyedResult>& Entries() const { return entries_; }

private:
    static constexpr size_t kFirstCapacity = 256;

    std::vector<KeyedResult> entries_;
};

}  // namespace zorvik
