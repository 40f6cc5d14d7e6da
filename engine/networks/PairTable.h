#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/networks/NetResult.h"
#include "engine/support/LargeBlocks.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// One pair by value: what the three-resistor search needs of a pair-table record. Packed to 12
// bytes, the indices in 16 bits as in a PairKey: the pair tables of the largest series hold
// millions of them. Read `value` by copy: in an array it is not 8-byte aligned, so a reference
// to it is undefined behaviour.
#pragma pack(push, 4)
struct PairCandidate {
    double value;
    int16_t r1;
    int16_t r2;
};
#pragma pack(pop)
static_assert(sizeof(PairCandidate) == 12);

// The first table index shifted left by 16 bits, or-ed with the second one.
using PairKey = uint32_t;

inline constexpr PairKey MakePairKey(int32_t first, int32_t second)
{
    return static_cast<PairKey>(first) << 16 | static_cast<PairKey>(second);
}

// What a pair-table build asks, at each of the points PairsOf names, whether to stop now. PairsOf
// asks its stop token; a test asks a counter, to stop a build at a chosen point and to count the
// points.
using PairBuildStop = std::function<bool()>;

// Two-resistor networks of every pair of a value table's values, computed once so that a
// calculation only looks them up. A pair exists only with the larger (or equal) value first: key
// (i, j) has j <= i, n * (n + 1) / 2 pairs for n values (23,653 for the 217 E24 values). The
// pairs are kept only in value order; Find computes a pair's record from its two values, which
// costs no more than looking it up, so that the tables of the largest series stay small.
class PairTable {
public:
    // The record of `key` (Type(), r1 = i, r2 = j, r3 = -1, the pair's value, deltas 0), or none
    // when its first index is below its second (or out of the table): exactly the pairs that do
    // not exist.
    std::optional<NetResult> Find(PairKey key) const
    {
        const uint32_t first = key >> 16;
        const uint32_t second = key & 0xFFFF;
        if (second > first || first >= static_cast<uint32_t>(values_.size())) {
            return std::nullopt;
        }
        const double value
            = NetworkValue(type_, values_[static_cast<int>(second)].value, values_[static_cast<int>(first)].value);
        return NetResult{type_, static_cast<int32_t>(first), static_cast<int32_t>(second), -1, value, 0.0, 0.0};
    }

    size_t size() const { return byValue_.size(); }
    NetType Type() const { return type_; }
    // Number of values of the table the pairs were formed from.
    int ValueCount() const { return values_.size(); }

    // Every pair ascending by value, equal values ascending by key: the order a pair set made
    // from candidate lists in ascending index order has, so it can be filtered from this one.
    const LargeVector<PairCandidate>& ByValue() const { return byValue_; }

    // What a table of `type` (NetSeries or NetParallel) holds of `values`, in ByValue's order;
    // none when `stop` answered true. Asked once before each value's row of pairs is formed,
    // then all along the sort (StableRadixSort).
    [[nodiscard]] static std::optional<LargeVector<PairCandidate>> FormPairs(const ValueTable& values, NetType type,
                                                                             const PairBuildStop& stop);

protected:
    // `byValue` what FormPairs formed of `values` for `type`. `values` must outlive the table.
    PairTable(const ValueTable& values, NetType type, LargeVector<PairCandidate> byValue);

private:
    // "R1 + R2": smaller + larger; "R1 || R2": (smaller * larger) / (smaller + larger), product
    // and sum each rounded first.
    static double NetworkValue(NetType type, double smaller, double larger)
    {
        return type == NetSeries ? smaller + larger : (smaller * larger) / (smaller + larger);
    }

    NetType type_;
    const ValueTable& values_;
    LargeVector<PairCandidate> byValue_;
};

// "R1 + R2": value(j) + value(i).
class SeriesPairTable : public PairTable {
public:
    explicit SeriesPairTable(const ValueTable& values);

private:
    friend class PairTables;
    SeriesPairTable(const ValueTable& values, LargeVector<PairCandidate> byValue);
};

// "R1 || R2": (value(j) * value(i)) / (value(j) + value(i)), product and sum each rounded first.
class ParallelPairTable : public PairTable {
public:
    explicit ParallelPairTable(const ValueTable& values);

private:
    friend class PairTables;
    ParallelPairTable(const ValueTable& values, LargeVector<PairCandidate> byValue);
};

// Both pair tables of one value table, the series one built first.
class PairTables {
public:
    explicit PairTables(const ValueTable& values);

    // Both tables of `values`, built now and kept by no one else; nullptr when `stop` answered
    // true (PairTable::FormPairs).
    [[nodiscard]] static std::shared_ptr<const PairTables> Build(const ValueTable& values, const PairBuildStop& stop);

    const SeriesPairTable series;
    const ParallelPairTable parallel;

private:
    PairTables(const ValueTable& values, LargeVector<PairCandidate> series, LargeVector<PairCandidate> parallel);
};

// The pair tables of every pair of `table`'s values: built by the first call, then kept in the
// table's cache. The build looks at `stop` once for every value's row of pairs formed and every
// kEntriesBetweenStopChecks pairs of each sort pass, a few milliseconds of work at most. A build
// that a stop request ends returns nullptr; it keeps nothing, as one that std::bad_alloc ends
// (which is thrown) does, so the next call builds them whole. Tables built before stand: a stop
// requested then changes nothing. They live at least as long as the pointer returned and are
// read only while the table lives. Safe to call from several threads.
[[nodiscard]] std::shared_ptr<const PairTables> PairsOf(const ValueTable& table, std::stop_token stop = {});

// Frees `table`'s pair tables (tens of megabytes for the largest tables) unless someone else
// holds them; the next PairsOf builds them again. For a user that moves on to another table.
void ReleasePairsOf(const ValueTable& table);

namespace detail {

// PairsOf, asking `stop` at the same points instead of a stop token.
[[nodiscard]] std::shared_ptr<const PairTables> PairsOf(const ValueTable& table, const PairBuildStop& stop);

}  // namespace detail

}  // namespace zorvik
