#pragma once

#include <atomic>
#include <exception>

namespace zorvik {

// How a caller on another thread follows a running divider request and stops it. The request
// reads `cancelled` every few thousand top legs of its search, every 1024 random builds and,
// while its leg tables are built (LegTable::Build), every 65536 legs or pairs, so it stops
// within milliseconds, and writes how far it has come, 0 to kWholeRun.
struct DividerWatch {
    static constexpr int kWholeRun = 1000;

    std::atomic<bool> cancelled{false};
    std::atomic<int> progress{0};

    // Throws DividerCancelled once `cancelled` is set.
    void CheckCancelled() const;
};

// What a divider request throws once its watch is cancelled; it leaves no result behind.
class DividerCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the divider request was cancelled"; }
};

inline void DividerWatch::CheckCancelled() const
{
    if (cancelled.load(std::memory_order_relaxed)) throw DividerCancelled();
}

}  // namespace zorvik
