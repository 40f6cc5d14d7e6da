#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TripleKey.h"

// The triples a symmetric three-resistor search has produced so far. A bitmap over the
// 1,726,669 multisets of three of the 217 standard values (216 KB) rather than a tree or hash
// set: inserting is a few arithmetic operations and one memory access.
class TripleKeySet {
public:
    TripleKeySet();

    // Adds `key`; true when it was not in the set before. Indices must be below 217.
    bool Insert(TripleKey key);

    void Clear();
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

private:
    std::vector<uint64_t> bits_;
    size_t count_ = 0;
};
