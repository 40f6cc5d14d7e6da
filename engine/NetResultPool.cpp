#include "engine/NetResultPool.h"

namespace zorvik {

NetResult* NetResultPool::Acquire(const NetResult& contents)
{
    if (idleCount_ == 0) {
        AddChunk();
    }
    NetResult* record = idle_[head_];
    head_ = head_ + 1 == idle_.size() ? 0 : head_ + 1;
    --idleCount_;
    *record = contents;
    return record;
}

void NetResultPool::Release(NetResult* record) noexcept
{
    size_t tail = head_ + idleCount_;
    if (tail >= idle_.size()) {
        tail -= idle_.size();
    }
    idle_[tail] = record;
    ++idleCount_;
}

void NetResultPool::ReleaseAll() noexcept
{
    size_t slot = 0;
    for (const std::unique_ptr<NetResult[]>& chunk : chunks_) {
        for (size_t i = 0; i < kChunkSize; ++i) {
            idle_[slot++] = chunk.get() + i;
        }
    }
    head_ = 0;
    idleCount_ = slot;
}

void NetResultPool::AddChunk()
{
    // Every step that can throw comes before the first change that matters: a larger ring with
    // no new records in it is harmless, since the queue is empty when a chunk is added.
    chunks_.reserve(chunks_.size() + 1);
    idle_.resize(CreatedCount() + kChunkSize);
    auto chunk = std::make_unique<NetResult[]>(kChunkSize);
    NetResult* first = chunk.get();
    chunks_.push_back(std::move(chunk));
    head_ = 0;
    for (size_t i = 0; i < kChunkSize; ++i) {
        idle_[i] = first + i;
    }
    idleCount_ = kChunkSize;
}

}  // namespace zorvik
