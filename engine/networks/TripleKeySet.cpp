#include "engine/networks/TripleKeySet.h"

#include <algorithm>
#include <bit>

namespace zorvik {

namespace {

// Room for the keys of a full E24 calculation's R3 list (217 * 100) without growing.
constexpr size_t kFirstSlots = size_t{1} << 16;

// Fibonacci hashing: the multiplication spreads the triple numbers over the top bits.
constexpr uint64_t kHashFactor = 0x9E3779B97F4A7C15;

// Multisets {a <= b <= c} are numbered c(c+1)(c+2)/6 + b(b+1)/2 + a: all triples with a smaller
// largest index come first, and so on, which numbers them without gaps.
uint32_t DenseIndex(TripleKey key)
{
    const uint64_t smallest = key >> 32;
    const uint64_t middle = (key >> 16) & 0xFFFF;
    const uint64_t largest = key & 0xFFFF;
    return static_cast<uint32_t>(largest * (largest + 1) * (largest + 2) / 6 + middle * (middle + 1) / 2 + smallest);
}

}  // namespace

TripleKeySet::TripleKeySet()
    : slots_(kFirstSlots, kEmptySlot)
    , shift_(64 - std::countr_zero(kFirstSlots))
{
}

size_t TripleKeySet::SlotOf(uint32_t dense) const
{
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>((dense * kHashFactor) >> shift_);
    while (slots_[slot] != kEmptySlot && slots_[slot] != dense) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TripleKeySet::Insert(TripleKey key)
{
    const uint32_t dense = DenseIndex(key);
    size_t slot = SlotOf(dense);
    if (slots_[slot] == dense) {
        return false;
    }
    if (2 * (count_ + 1) > slots_.size()) {
        Grow();
        slot = SlotOf(dense);
    }
    slots_[slot] = dense;
    ++count_;
    return true;
}

void TripleKeySet::Grow()
{
    std::vector<uint32_t> old(2 * slots_.size(), kEmptySlot);
    old.swap(slots_);
    --shift_;
    for (uint32_t dense : old) {
        if (dense != kEmptySlot) {
            slots_[SlotOf(dense)] = dense;
        }
    }
}

void TripleKeySet::Clear()
{
    if (count_ == 0) {
        return;
    }
    std::fill(slots_.begin(), slots_.end(), kEmptySlot);
    count_ = 0;
}

}  // namespace zorvik
