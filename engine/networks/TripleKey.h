#pragma once

#include <algorithm>
#include <cstdint>

namespace zorvik {

// The three table indices of a network, sorted ascending and packed as
// smallest << 32 | middle << 16 | largest, so that every split of one multiset of three
// resistors into a pair and a third gives the same key. 16 bits each hold any index of a
// ValueTable (at most 2048 values).
using TripleKey = uint64_t;

inline TripleKey MakeTripleKey(int32_t first, int32_t second, int32_t third)
{
    if (first > second) std::swap(first, second);
    if (second > third) std::swap(second, third);
    if (first > second) std::swap(first, second);
    return static_cast<TripleKey>(first) << 32 | static_cast<TripleKey>(second) << 16 | static_cast<TripleKey>(third);
}

}  // namespace zorvik
