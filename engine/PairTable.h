#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseValueTable.h"
#include "NetResult.h"

// One pair by value: what the three-resistor search needs of a pair-table record.
struct PairCandidate {
    double value;
    int32_t r1;
    int32_t r2;
};

// The first BaseValue index shifted left by 16 bits, or-ed with the second one.
using PairKey = uint32_t;

inline constexpr PairKey MakePairKey(int32_t first, int32_t second)
{
    return static_cast<PairKey>(first) << 16 | static_cast<PairKey>(second);
}

// Two-resistor networks of every pair of standard values, computed once so that a calculation
// only looks them up. A pair exists only with the larger (or equal) value first: key (i, j) has
// j <= i, 217 * 218 / 2 = 23,653 records in all, each with r1 = i, r2 = j, r3 = -1.
// The records are stored as a flat triangle: row i holds j = 0 to i.
class PairTable {
public:
    // The record of `key`, or nullptr when its first index is below its second (or out of the
    // table): exactly the pairs that do not exist.
    const NetResult* Find(PairKey key) const
    {
        const uint32_t first = key >> 16;
        const uint32_t second = key & 0xFFFF;
        if (second > first || first >= BaseValueTable::kSize) {
            return nullptr;
        }
        return &records_[first * (first + 1) / 2 + second];
    }

    size_t size() const { return records_.size(); }
    NetType type() const { return type_; }

    // Every pair ascending by value, equal values ascending by key: the order a pair set made
    // from candidate lists in ascending index order has, so it can be filtered from this one.
    const std::vector<PairCandidate>& ByValue() const { return byValue_; }

protected:
    // `combine(value(j), value(i))` gives the network value of the pair (i, j).
    template <class Combine>
    PairTable(const BaseValueTable& values, NetType type, Combine combine) : type_(type)
    {
        records_.reserve(static_cast<size_t>(BaseValueTable::kSize) * (BaseValueTable::kSize + 1) / 2);
        for (int i = 0; i < values.size(); ++i) {
            for (int j = 0; j <= i; ++j) {
                records_.push_back(NetResult{type, i, j, -1, combine(values[j].value, values[i].value), 0.0, 0.0});
            }
        }
        SortByValue();
    }

private:
    void SortByValue();

    NetType type_;
    std::vector<NetResult> records_;
    std::vector<PairCandidate> byValue_;
};

// "R1 + R2": value(j) + value(i).
class SeriesPairTable : public PairTable {
public:
    explicit SeriesPairTable(const BaseValueTable& values);
};

// "R1 || R2": (value(j) * value(i)) / (value(j) + value(i)), product and sum each rounded first.
class ParallelPairTable : public PairTable {
public:
    explicit ParallelPairTable(const BaseValueTable& values);
};
