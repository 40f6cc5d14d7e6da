#pragma once

#include <ostream>

namespace zorvik {

// A stream that writes nowhere: for timing lines that would cost more than some of what a
// program here measures, or are not what it measures.
class NullStream : public std::ostream {
public:
    NullStream()
        : std::ostream(nullptr)
    {
    }
};

}  // namespace zorvik
