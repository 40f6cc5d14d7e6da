#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/NetResult.h"

namespace zorvik {

// Idle result records, handed out first in, first out. Records are created in large chunks that
// stay where they are until the pool is destroyed, so a pointer to a record stays valid for the
// pool's whole life and a calculation that reuses the pool allocates nothing.
class NetResultPool {
public:
    NetResultPool() = default;
    NetResultPool(const NetResultPool&) = delete;
    NetResultPool& operator=(const NetResultPool&) = delete;

    // The record at the front of the queue, holding `contents` (by default a fresh record:
    // type 0, indices -1, doubles 0). Creates records when the queue is empty; throws
    // std::bad_alloc, leaving the pool as it was, when memory for them cannot be obtained.
    NetResult* Acquire(const NetResult& contents = NetResult{});

    // Queues `record`, which must have come from Acquire, behind the idle ones. Its old contents
    // are not wiped here: Acquire overwrites every field anyway, and a full calculation recycles
    // over a hundred thousand records. Never allocates.
    void Release(NetResult* record) noexcept;

    // Queues every record created, in the order they lie in memory, as if all had been released:
    // for an owner that gives every record back at once. A calculation then fills its records
    // front to back instead of in the scattered order its sorted results were released in.
    // No record handed out before may be used afterwards. Never allocates.
    void ReleaseAll() noexcept;

    size_t CreatedCount() const { return chunks_.size() * kChunkSize; }
    size_t IdleCount() const { return idleCount_; }

private:
    // 4096 records (160 KB) per chunk: few allocations, yet small next to a full calculation.
    static constexpr size_t kChunkSize = 4096;

    void AddChunk();

    std::vector<std::unique_ptr<NetResult[]>> chunks_;
    // Ring buffer of idle records; it is never smaller than the number of records created, so
    // Release has room without allocating.
    std::vector<NetResult*> idle_;
    size_t head_ = 0;
    size_t idleCount_ = 0;
};

}  // namespace zorvik
