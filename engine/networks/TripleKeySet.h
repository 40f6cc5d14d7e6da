#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/networks/TripleKey.h"

namespace zorvik {

// The triples a symmetric three-resistor search has produced so far. An open-addressing hash set
// rather than a tree: inserting is a multiplication and, nearly always, one memory access. A
// bitmap over every multiset of three values would be smaller per entry but grows with the cube
// of the table (108 MB for E192), while a search inserts at most 100 keys per R3 candidate. The
// set stores each triple's number among all multisets of three indices, which fits 32 bits for
// tables of up to 2048 values and so halves the memory a search walks over.
class TripleKeySet {
public:
    TripleKeySet();

    // Adds `key` (indices below 2048); true when it was not in the set before. Throws std::bad_alloc when the set
    // must grow and cannot, leaving it as it was.
    bool Insert(TripleKey key);

    // Empties the set; its memory is kept for the next search.
    void Clear();
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

private:
    // Larger than the number of any triple of a table of 2048 values (1,432,778,752).
    static constexpr uint32_t kEmptySlot = ~uint32_t{0};

    size_t SlotOf(uint32_t dense) const;
    void Grow();

    std::vector<uint32_t> slots_;  // a power of two in size, at most half full
    int shift_;  // 64 - log2(slots_.size()): takes the top bits of the hash
    size_t count_ = 0;
};

}  // namespace zorvik
