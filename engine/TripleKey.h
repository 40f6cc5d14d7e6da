#pragma once

#include <algorithm>
#include <cstdint>

// The three BaseValue indices of a network, sorted ascending and packed as
// smallest << 20 | middle << 10 | largest, so that every split of one multiset of three
// resistors into a pair and a third gives the same key.
using TripleKey = uint32_t;

inline TripleKey MakeTripleKey(int32_t first, int32_t second, int32_t third)
{
    if (first > second) std::swap(first, second);
    if (second > third) std::swap(second, third);
    if (first > second) std::swap(first, second);
    return static_cast<TripleKey>(first) << 20 | static_cast<TripleKey>(second) << 10 |
           static_cast<TripleKey>(third);
}
