#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace zorvik {

// Memory for the engine's largest buffers: result records, sort working space, pair tables, tens
// to hundreds of megabytes for the precise series. Blocks of kLargeBlockBytes and more start on a
// 2 MB boundary and are marked for huge pages where the system offers them, so that filling them
// takes one page fault per 2 MB instead of one per 4 KB; a calculation's first run is otherwise
// dominated by those faults. Smaller blocks are plain operator new. Either kind comes from the
// global operator new, so a failing allocation throws std::bad_alloc as any other does.
inline constexpr size_t kLargeBlockBytes = size_t{2} << 20;

// A block of at least `bytes` bytes, aligned for any object; throws std::bad_alloc.
void* AllocateLargeBlock(size_t bytes);
// Frees a block AllocateLargeBlock gave for the same `bytes`.
void FreeLargeBlock(void* block, size_t bytes) noexcept;

// The allocator of std::vector for such buffers.
template <class T> struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept { }

    T* allocate(size_t count)
    {
        if (count > static_cast<size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(AllocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T* block, size_t count) noexcept { FreeLargeBlock(block, count * sizeof(T)); }

    template <class U> bool operator==(const LargeBlockAllocator<U>&) const noexcept { return true; }
};

template <class T> using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

}  // namespace zorvik
