#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stop_token>

namespace zorvik {

// Longer limits are no limit: a week, well inside the clock's range.
inline constexpr double kLongestSolve = 7 * 24 * 3600.0;

// When the consolidation must be done, and its SAT search a little earlier: tearing a solver down
// takes 40 to 80 ms on a board of 2,000 positions with networks, so the search ends a tenth of the
// time limit before it, 150 ms at the most.
class Deadline {
    using Clock = std::chrono::steady_clock;

public:
    explicit Deadline(double seconds)
        : end_(Clock::now() + ToDuration(std::min(seconds, kLongestSolve)))
        , searchEnd_(end_ - ToDuration(std::min(seconds / 10, kLongestTeardown)))
    {
    }
    Clock::time_point End() const { return end_; }
    Clock::time_point SearchEnd() const { return searchEnd_; }
    bool Passed() const { return Clock::now() >= end_; }

private:
    static constexpr double kLongestTeardown = 0.15;

    static Clock::duration ToDuration(double seconds)
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    Clock::time_point end_;
    Clock::time_point searchEnd_;
};

// Looks at the clock and the stop request once some thousands of options were looked at, a few
// microseconds of work.
class WorkWatch {
public:
    WorkWatch(const Deadline& deadline, std::stop_token stop)
        : deadline_(deadline)
        , stop_(std::move(stop))
    {
    }

    // Whether the time is up or a stop was requested, after `work` more options.
    bool Over(size_t work)
    {
        constexpr size_t kWorkBetweenClockReads = 20'000;
        work_ += work;
        if (work_ < kWorkBetweenClockReads) return false;
        work_ = 0;
        return stop_.stop_requested() || deadline_.Passed();
    }

private:
    const Deadline& deadline_;
    std::stop_token stop_;
    size_t work_ = 0;
};

}  // namespace zorvik
