#pragma once

#include <cstddef>
#include <vector>

#include "NetResult.h"

// Read view of the results of a calculation in ascending order of |delta|; equal keys keep the
// order in which the searches produced them. The records belong to the ResistorCalculator.
class ResultSet {
public:
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The n-th result in order, n < size().
    const NetResult& operator[](size_t n) const { return *entries_[n]; }

    class const_iterator;
    const_iterator begin() const;
    const_iterator end() const;

private:
    friend class ResistorCalculator;
    std::vector<const NetResult*> entries_;
};
