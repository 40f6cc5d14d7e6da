#include "engine/support/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>

namespace zorvik {

namespace {

// The block handed out starts at the first 2 MB boundary that leaves room before it for the
// address operator new returned, which freeing needs, and is followed by room up to a 2 MB
// boundary, so that its last part lies in a huge page too.
constexpr size_t kHeaderBytes = sizeof(void*);

uintptr_t RoundUp(uintptr_t address, size_t multiple)
{
    return (address + multiple - 1) / multiple * multiple;
}

}  // namespace

void* AllocateLargeBlock(size_t bytes)
{
    if (bytes < kLargeBlockBytes) {
        return ::operator new(bytes);
    }
    if (bytes > static_cast<size_t>(-1) / 2) {
        throw std::bad_alloc();
    }
    const size_t hugePages = RoundUp(bytes, kLargeBlockBytes);
    void* allocated = ::operator new(hugePages + kLargeBlockBytes + kHeaderBytes);
    const uintptr_t block = RoundUp(reinterpret_cast<uintptr_t>(allocated) + kHeaderBytes, kLargeBlockBytes);
    std::memcpy(reinterpret_cast<void*>(block - kHeaderBytes), &allocated, kHeaderBytes);
    // Only a hint: where the system has no huge pages the block works as any other memory.
    madvise(reinterpret_cast<void*>(block), hugePages, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(block);
}

void FreeLargeBlock(void* block, size_t bytes) noexcept
{
    if (block == nullptr) {
        return;
    }
    if (bytes < kLargeBlockBytes) {
        ::operator delete(block);
        return;
    }
    void* allocated = nullptr;
    std::memcpy(&allocated, static_cast<const char*>(block) - kHeaderBytes, kHeaderBytes);
    ::operator delete(allocated);
}

}  // namespace zorvik
