#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/networks/NetResult.h"
#include "engine/support/LargeBlocks.h"

namespace zorvik {

// Read view of the results of a calculation in ascending order of |delta|; equal keys keep the
// order in which the searches produced them. The records belong to the ResistorCalculator; the
// view holds only pointers to them, the sort keys having done their work.
class ResultSet {
public:
    class const_iterator;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The n-th result in order, n < size().
    const NetResult& operator[](size_t n) const { return *entries_[n]; }

    const_iterator begin() const;
    const_iterator end() const;

private:
    friend class ResistorCalculator;
    LargeVector<const NetResult*> entries_;
};

// Walks the results in order and yields `const NetResult&`.
class ResultSet::const_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = NetResult;
    using difference_type = std::ptrdiff_t;
    using pointer = const NetResult*;
    using reference = const NetResult&;

    const_iterator() = default;

    reference operator*() const { return **position_; }
    pointer operator->() const { return *position_; }
    const_iterator& operator++()
    {
        ++position_;
        return *this;
    }
    const_iterator operator++(int)
    {
        const_iterator before = *this;
        ++position_;
        return before;
    }
    bool operator==(const const_iterator& other) const = default;

private:
    friend class ResultSet;
    explicit const_iterator(LargeVector<const NetResult*>::const_iterator position)
        : position_(position)
    {
    }

    LargeVector<const NetResult*>::const_iterator position_;
};

inline ResultSet::const_iterator ResultSet::begin() const
{
    return const_iterator(entries_.begin());
}
inline ResultSet::const_iterator ResultSet::end() const
{
    return const_iterator(entries_.end());
}

}  // namespace zorvik
