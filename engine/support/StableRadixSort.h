#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorvik {

// Entries a long pass over a table handles between two questions whether to stop: a few
// milliseconds of work at most, so that a stop request is seen within them.
inline constexpr size_t kEntriesBetweenStopChecks = 65536;

// The stop of a sort that nobody stops.
struct NeverStop {
    bool operator()() const { return false; }
};

// `handle(begin, end)` for the blocks of kEntriesBetweenStopChecks entries that make up `count`,
// in order, each after `stop()` answered false; false, handling no more blocks, once it answered
// true. The question stays out of the loop over each block's entries.
template <class Stop, class Handle> bool HandleInCheckedBlocks(size_t count, Stop& stop, Handle handle)
{
    for (size_t begin = 0; begin < count; begin += kEntriesBetweenStopChecks) {
        if (stop()) return false;
        handle(begin, std::min(count, begin + kEntriesBetweenStopChecks));
    }
    return true;
}

// Sorts `entries` by a double key, ascending; entries with equal keys keep their order. This is
// what lets the engine append results in the order its searches produce them and order them
// afterwards, instead of keeping an ordered multiset up to date on every insertion.
//
// The keys must not be negative: for doubles with a clear sign bit (including +infinity) the
// order of the bit patterns is the order of the values, so a least-significant-digit radix sort
// on the 64 bits is exact. `scratch` is working space, kept by the caller to reuse its memory.
// `stop()` is asked every kEntriesBetweenStopChecks entries of each pass (a caller with a
// std::stop_token asks its stop_requested()); once it answers true the sort returns false at
// once, leaving `entries` of no use. True when the entries are sorted.
// Throws std::bad_alloc before changing `entries` when working space cannot be obtained.
template <class Entry, class Allocator, class KeyOf, class Stop = NeverStop>
bool StableRadixSort(std::vector<Entry, Allocator>& entries, std::vector<Entry, Allocator>& scratch, KeyOf keyOf,
                     Stop stop = {})
{
    // 11-bit digits: six passes over 64 bits, with counters that fit the first-level cache.
    constexpr int kDigitBits = 11;
    constexpr size_t kBuckets = size_t{1} << kDigitBits;
    constexpr uint64_t kDigitMask = kBuckets - 1;
    constexpr int kPasses = (64 + kDigitBits - 1) / kDigitBits;

    const size_t count = entries.size();
    const auto byKey
        = [&](const Entry& a, const Entry& b) { return static_cast<double>(keyOf(a)) < static_cast<double>(keyOf(b)); };
    if (std::is_sorted(entries.begin(), entries.end(), byKey)) {
        return true;  // already in order, as results that a search files by key are
    }
    // Grown a block at a time: the first touch of the memory of millions of entries takes tens
    // of milliseconds.
    scratch.reserve(count);
    const bool grown = HandleInCheckedBlocks(count, stop, [&](size_t, size_t end) {
        if (scratch.size() < end) scratch.resize(end);
    });
    if (!grown) return false;
    std::vector<std::array<size_t, kBuckets>> counters(kPasses);
    const bool counted = HandleInCheckedBlocks(count, stop, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const uint64_t bits = std::bit_cast<uint64_t>(static_cast<double>(keyOf(entries[i])));
            for (int pass = 0; pass < kPasses; ++pass) {
                ++counters[pass][(bits >> (pass * kDigitBits)) & kDigitMask];
            }
        }
    });
    if (!counted) return false;

    Entry* from = entries.data();
    Entry* to = scratch.data();
    for (int pass = 0; pass < kPasses; ++pass) {
        const int shift = pass * kDigitBits;
        std::array<size_t, kBuckets>& starts = counters[pass];
        const uint64_t firstBits = std::bit_cast<uint64_t>(static_cast<double>(keyOf(from[0])));
        if (starts[(firstBits >> shift) & kDigitMask] == count) {
            continue;  // every key has the same digit here: this pass would not move anything
        }
        size_t start = 0;
        for (size_t& bucket : starts) {
            start += std::exchange(bucket, start);
        }
        const bool moved = HandleInCheckedBlocks(count, stop, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                const uint64_t bits = std::bit_cast<uint64_t>(static_cast<double>(keyOf(from[i])));
                to[starts[(bits >> shift) & kDigitMask]++] = from[i];
            }
        });
        if (!moved) return false;
        std::swap(from, to);
    }
    if (from != entries.data()) {
        scratch.resize(count);  // working space kept from a longer sort is longer than the entries
        entries.swap(scratch);
    }
    return true;
}

}  // namespace zorvik
