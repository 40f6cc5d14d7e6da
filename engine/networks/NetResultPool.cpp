#include "engine/networks/NetResultPool.h"

#include <memory>

namespace zorvik {

void NetResultPool::FreeChunk::operator()(NetResult* chunk) const noexcept
{
    FreeLargeBlock(chunk, kChunkSize * sizeof(NetResult));
}

NetResult* NetResultPool::Acquire(const NetResult& contents)
{
    if (freshNext_ == freshEnd_ && !EnterNextChunk() && releasedCount_ == 0) {
        AddChunk();
    }
    NetResult* record = nullptr;
    if (freshNext_ != freshEnd_) {
        record = freshNext_++;
    } else {
        record = released_[releasedHead_];
        releasedHead_ = releasedHead_ + 1 == releasedCapacity_ ? 0 : releasedHead_ + 1;
        --releasedCount_;
    }
    return std::construct_at(record, contents);
}

bool NetResultPool::EnterNextChunk() noexcept
{
    if (freshChunks_ == chunks_.size()) {
        return false;
    }
    freshNext_ = chunks_[freshChunks_++].get();
    freshEnd_ = freshNext_ + kChunkSize;
    return true;
}

void NetResultPool::Release(NetResult* record) noexcept
{
    size_t tail = releasedHead_ + releasedCount_;
    if (tail >= releasedCapacity_) {
        tail -= releasedCapacity_;
    }
    released_[tail] = record;
    ++releasedCount_;
}

void NetResultPool::ReleaseAll() noexcept
{
    freshChunks_ = 0;
    freshNext_ = nullptr;
    freshEnd_ = nullptr;
    releasedHead_ = 0;
    releasedCount_ = 0;
}

bool NetResultPool::TrimUnused() noexcept
{
    if (releasedCount_ > 0 || chunks_.size() <= 2 * freshChunks_) {
        return false;  // queued records may lie in any chunk; or little to gain
    }
    chunks_.resize(freshChunks_);  // the chunks never entered since ReleaseAll
    return true;
}

void NetResultPool::AddChunk()
{
    // Every step that can throw comes before the first change that matters. The queue is empty
    // when a chunk is added, so a larger ring need not keep anything of the old one.
    chunks_.reserve(chunks_.size() + 1);
    if (releasedCapacity_ < CreatedCount() + kChunkSize) {
        const size_t capacity = 2 * (CreatedCount() + kChunkSize);
        released_ = std::make_unique_for_overwrite<NetResult*[]>(capacity);
        releasedCapacity_ = capacity;
        releasedHead_ = 0;
    }
    auto* first = static_cast<NetResult*>(AllocateLargeBlock(kChunkSize * sizeof(NetResult)));
    chunks_.emplace_back(first);
    EnterNextChunk();
}

}  // namespace zorvik
