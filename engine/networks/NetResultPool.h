#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/networks/NetResult.h"
#include "engine/support/LargeBlocks.h"

namespace zorvik {

// Idle result records, handed out first in, first out. Records are created in large chunks that
// stay where they are until the pool is destroyed or TrimUnused frees them, so a pointer to a
// record stays valid until then and a calculation that reuses the pool allocates nothing.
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

    // Frees the chunks beyond twice as many as the records handed out since ReleaseAll need,
    // when none of their records is queued by Release: after a calculation far larger than the
    // last one the pool gives that memory back, yet calculations of similar size keep reusing it.
    // True when it freed any.
    bool TrimUnused() noexcept;

    size_t CreatedCount() const { return chunks_.size() * kChunkSize; }
    size_t IdleCount() const
    {
        return static_cast<size_t>(freshEnd_ - freshNext_) + (chunks_.size() - freshChunks_) * kChunkSize
            + releasedCount_;
    }

private:
    // 4 MB of records per chunk: few allocations, filled in huge pages.
    static constexpr size_t kChunkSize = 2 * kLargeBlockBytes / sizeof(NetResult);

    struct FreeChunk {
        void operator()(NetResult* chunk) const noexcept;
    };

    void AddChunk();
    // Moves the fresh records' cursor into the next chunk not yet entered; false when there is none.
    bool EnterNextChunk() noexcept;

    std::vector<std::unique_ptr<NetResult[], FreeChunk>> chunks_;
    // The queue is the fresh records in memory order (none handed out since ReleaseAll or their
    // creation: freshNext_ to freshEnd_ in the last chunk entered, then the chunks after it), then
    // those given back by Release. So the common case, everything given back at once, writes
    // nothing per record.
    size_t freshChunks_ = 0;  // chunks the cursor has entered
    NetResult* freshNext_ = nullptr;
    NetResult* freshEnd_ = nullptr;
    // Ring buffer of records given back by Release; never smaller than the number of records
    // created, so Release has room without allocating. Its memory is touched only as used.
    std::unique_ptr<NetResult*[]> released_;
    size_t releasedCapacity_ = 0;
    size_t releasedHead_ = 0;
    size_t releasedCount_ = 0;
};

}  // namespace zorvik
