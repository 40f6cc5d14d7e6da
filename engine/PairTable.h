#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/NetResult.h"
#include "engine/ValueTable.h"

namespace zorvik {

// One pair by value: what the three-resistor search needs of a pair-table record.
struct PairCandidate {
    double value;
    int32_t r1;
    int32_t r2;
};

// The first table index shifted left by 16 bits, or-ed with the second one.
using PairKey = uint32_t;

inline constexpr PairKey MakePairKey(int32_t first, int32_t second)
{
    return static_cast<PairKey>(first) << 16 | static_cast<PairKey>(second);
}

// Two-resistor networks of every pair of a value table's values, computed once so that a
// calculation only looks them up. A pair exists only with the larger (or equal) value first: key
// (i, j) has j <= i, n * (n + 1) / 2 pairs for n values (23,653 for the 217 E24 values). Only the
// network values are stored, as a flat triangle (row i holds j = 0 to i), so that the tables of
// the largest series stay small; Find makes the record of a pair from its key.
class PairTable {
public:
    // The record of `key` (Type(), r1 = i, r2 = j, r3 = -1, the pair's value, deltas 0), or none
    // when its first index is below its second (or out of the table): exactly the pairs that do
    // not exist.
    std::optional<NetResult> Find(PairKey key) const
    {
        const uint32_t first = key >> 16;
        const uint32_t second = key & 0xFFFF;
        if (second > first || first >= valueCount_) {
            return std::nullopt;
        }
        const double value = values_[static_cast<size_t>(first) * (first + 1) / 2 + second];
        return NetResult{type_, static_cast<int32_t>(first), static_cast<int32_t>(second), -1, value, 0.0, 0.0};
    }

    size_t size() const { return values_.size(); }
    NetType Type() const { return type_; }
    // Number of values of the table the pairs were formed from.
    int ValueCount() const { return static_cast<int>(valueCount_); }

    // Every pair ascending by value, equal values ascending by key: the order a pair set made
    // from candidate lists in ascending index order has, so it can be filtered from this one.
    const std::vector<PairCandidate>& ByValue() const { return byValue_; }

protected:
    // `combine(value(j), value(i))` gives the network value of the pair (i, j). `look` is called
    // every row of the triangle and every kEntriesBetweenLooks pairs sorted.
    template <class Combine>
    PairTable(const ValueTable& values, NetType type, Combine combine, const BuildLook& look)
        : type_(type)
        , valueCount_(static_cast<uint32_t>(values.size()))
    {
        values_.reserve(static_cast<size_t>(valueCount_) * (valueCount_ + 1) / 2);
        for (int i = 0; i < values.size(); ++i) {
            look();
            for (int j = 0; j <= i; ++j) {
                values_.push_back(combine(values[j].value, values[i].value));
            }
        }
        SortByValue(look);
    }

private:
    void SortByValue(const BuildLook& look);

    NetType type_;
    uint32_t valueCount_;
    std::vector<double> values_;
    std::vector<PairCandidate> byValue_;
};

// "R1 + R2": value(j) + value(i).
class SeriesPairTable : public PairTable {
public:
    explicit SeriesPairTable(
        const ValueTable& values, const BuildLook& look = [] {});
};

// "R1 || R2": (value(j) * value(i)) / (value(j) + value(i)), product and sum each rounded first.
class ParallelPairTable : public PairTable {
public:
    explicit ParallelPairTable(
        const ValueTable& values, const BuildLook& look = [] {});
};

// Both pair tables of one value table, the series one built first; `look` is called all along
// (PairTable).
class PairTables {
public:
    explicit PairTables(
        const ValueTable& values, const BuildLook& look = [] {})
        : series(values, look)
        , parallel(values, look)
    {
    }

    const SeriesPairTable series;
    const ParallelPairTable parallel;
};

}  // namespace zorvik
