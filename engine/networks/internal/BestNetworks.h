#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace zorvik {

// One four-resistor network met by the search, with the key it is ranked by.
struct FourResistorNetwork {
    double absDelta;
    // The shape's place among the ten and the four table indices, packed so that one comparison
    // orders equally good networks: by shape, then by R1, R2, R3, R4 ascending.
    uint64_t tie;
    double value;
    double delta;
};

// The `capacity` best four-resistor networks offered so far, by |delta|, then by shape and R1 to
// R4. Kept as a heap whose top is the worst of them, so that the search can ask how close a
// network must come to still count (Bound) and each offer costs a comparison, or a logarithm of
// the capacity once the network gets in.
class BestNetworks {
public:
    explicit BestNetworks(size_t capacity)
        : capacity_(capacity)
    {
    }

    static uint64_t TieKey(size_t shapeRank, const std::array<int32_t, 4>& indices)
    {
        uint64_t key = shapeRank;
        for (int32_t index : indices) key = key << kIndexBits | static_cast<uint64_t>(index);
        return key;
    }
    static size_t ShapeRankOf(uint64_t tie) { return static_cast<size_t>(tie >> (4 * kIndexBits)); }
    static std::array<int32_t, 4> IndicesOf(uint64_t tie)
    {
        std::array<int32_t, 4> indices{};
        for (size_t position = 4; position-- > 0; tie >>= kIndexBits) {
            indices[position] = static_cast<int32_t>(tie & kIndexMask);
        }
        return indices;
    }

    // The largest |delta| a network may have and still be kept: that of the worst kept network
    // once there are `capacity` of them, infinity before.
    double Bound() const
    {
        return networks_.size() < capacity_ ? std::numeric_limits<double>::infinity() : networks_.front().absDelta;
    }

    // Whether a network of this |delta| and tie key would be kept, asked before the caller spends
    // anything more on it.
    bool WouldKeep(double absDelta, uint64_t tie) const
    {
        if (networks_.size() < capacity_) return true;
        const FourResistorNetwork& worst = networks_.front();
        return absDelta < worst.absDelta || (absDelta == worst.absDelta && tie < worst.tie);
    }

    size_t Capacity() const { return capacity_; }
    size_t size() const { return networks_.size(); }

    // Appends the |delta| of every network kept to `deltas`.
    void AppendDeltas(std::vector<double>& deltas) const
    {
        for (const FourResistorNetwork& network : networks_) deltas.push_back(network.absDelta);
    }

    // Keeps `network`, dropping the worst when full; only for a network WouldKeep accepts.
    void Keep(const FourResistorNetwork& network);

    // The networks kept, best first; empties the set.
    std::vector<FourResistorNetwork> TakeSorted();

private:
    // Every index fits in 12 bits (a table holds at most 2048 values).
    static constexpr int kIndexBits = 12;
    static constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;

    size_t capacity_;
    std::vector<FourResistorNetwork> networks_;  // a heap, worst on top
};

}  // namespace zorvik
