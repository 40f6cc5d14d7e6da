#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One standard resistor value: its position in the BaseValueTable and its resistance in ohms.
struct BaseValue {
    int32_t index;
    double value;
};

// Preferred-number series, given as values per decade (E24, E12, E6).
enum class SeriesKind : int { E24 = 24, E12 = 12, E6 = 6 };

// Table positions between neighbouring values of a series within a decade: 1, 2 or 4.
int SeriesStride(SeriesKind series);

// The 217 standard E24 values from 1 ohm to 1 gigaohm, index 0 to 216, strictly ascending.
// Decade k (0 to 8) holds indices 24k to 24k + 23; index 216 is 1 gigaohm. Values are the
// double products of the mantissa and the decade multiplier, so decade 0 carries binary
// rounding (entry 2 is 1.2000000000000002). Built once; never changes.
class BaseValueTable {
public:
    static constexpr int kSize = 217;
    static constexpr int kDecades = 9;
    static constexpr int kLastIndex = kSize - 1;

    BaseValueTable();

    // Entry i, 0 <= i < kSize; any other index is a programming error.
    const BaseValue& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    int size() const { return kSize; }

    // Indices a series offers in decade k (0 to 8), ascending: 24, 12 or 6 of them. Decade
    // kDecades stands for the 1 gigaohm group, which offers index 216 in every series.
    static std::vector<int> OfferedIndices(SeriesKind series, int decade);

private:
    std::array<BaseValue, kSize> entries_;
};

// The values one resistor position may use, in the order the searches walk them.
using CandidateList = std::vector<BaseValue>;

// Appends every entry of `from`, in order, at the end of `to`; `to` is not emptied first.
void CopyCandidates(const CandidateList& from, CandidateList& to);
