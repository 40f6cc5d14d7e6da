#include "TripleKeySet.h"

#include <algorithm>

#include "BaseValueTable.h"

namespace {

constexpr uint64_t kValues = BaseValueTable::kSize;
// Multisets {a <= b <= c} are numbered c(c+1)(c+2)/6 + b(b+1)/2 + a: all triples with a smaller
// largest index come first, and so on, which packs them without gaps.
constexpr uint64_t kTriples = kValues * (kValues + 1) * (kValues + 2) / 6;

uint64_t DenseIndex(TripleKey key)
{
    const uint64_t smallest = key >> 20;
    const uint64_t middle = (key >> 10) & 0x3FF;
    const uint64_t largest = key & 0x3FF;
    return largest * (largest + 1) * (largest + 2) / 6 + middle * (middle + 1) / 2 + smallest;
}

}  // namespace

TripleKeySet::TripleKeySet() : bits_((kTriples + 63) / 64, 0) {}

bool TripleKeySet::Insert(TripleKey key)
{
    const uint64_t index = DenseIndex(key);
    uint64_t& word = bits_[index / 64];
    const uint64_t bit = uint64_t{1} << (index % 64);
    if (word & bit) {
        return false;
    }
    word |= bit;
    ++count_;
    return true;
}

void TripleKeySet::Clear()
{
    if (count_ == 0) {
        return;
    }
    std::fill(bits_.begin(), bits_.end(), 0);
    count_ = 0;
}
