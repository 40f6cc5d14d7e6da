#pragma once

#include <vector>

#include "engine/values/ValueTable.h"

namespace zorvik {

// Preferred-number series, given as values per decade. E24, E12 and E6 draw their values from
// the BaseValueTable; E48, E96 and E192 each from a table of their own (SeriesTable).
enum class SeriesKind : int { E24 = 24, E12 = 12, E6 = 6, E48 = 48, E96 = 96, E192 = 192 };

// Table positions between neighbouring values of a series within a decade of the table the
// series draws from: 2 for E12, 4 for E6, 1 for every other series.
int SeriesStride(SeriesKind series);

// The 217 standard E24 values from 1 ohm to 1 gigaohm, index 0 to 216, strictly ascending, each
// with a tolerance of 5 %. Decade k (0 to 8) holds indices 24k to 24k + 23; index 216 is
// 1 gigaohm. Values are the double products of the mantissa and the decade multiplier, so decade
// 0 carries binary rounding (entry 2 is 1.2000000000000002). Built once; never changes.
class BaseValueTable : public ValueTable {
public:
    static constexpr int kSize = 217;
    static constexpr int kDecades = 9;
    static constexpr int kLastIndex = kSize - 1;
    static constexpr double kTolerance = 5.0;

    BaseValueTable();

    // Indices E24, E12 or E6 offers in decade k (0 to 8), ascending: 24, 12 or 6 of them. Decade
    // kDecades stands for the 1 gigaohm group, which offers index 216 in every series.
    static std::vector<int> OfferedIndices(SeriesKind series, int decade);
};

}  // namespace zorvik
