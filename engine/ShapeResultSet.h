#pragma once

#include <cstddef>
#include <vector>

#include "NetResult.h"
#include "NetResultPool.h"
#include "ResultSet.h"

// The results of one network shape, in the order its search produced them. Ordering by key is
// left to the merge, which sorts all shapes at once and keeps this order among equal keys.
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

    // Returns every record to the pool in the order filed and empties the set; its memory is
    // kept for the next calculation.
    void ReleaseAll(NetResultPool& pool) noexcept
    {
        for (const KeyedResult& entry : entries_) {
            pool.Release(entry.record);
        }
        entries_.clear();
    }

    const std::vector<KeyedResult>& Entries() const { return entries_; }

private:
    static constexpr size_t kFirstCapacity = 256;

    std::vector<KeyedResult> entries_;
};
