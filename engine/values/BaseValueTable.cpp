#include "engine/values/BaseValueTable.h"

#include <array>

#include "engine/values/SeriesTables.h"

namespace zorvik {

namespace {

// Position m of this list is a value's position within its decade (IEC 60063, E24).
constexpr std::array<double, 24> kE24Mantissas = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr int kValuesPerDecade = static_cast<int>(kE24Mantissas.size());

std::vector<BaseValue> E24Entries()
{
    // The multiplier grows by repeated multiplication, and each value is one product, so the
    // first decade keeps the binary rounding of 0.1 (1.2000000000000002) that labels rely on.
    std::vector<BaseValue> entries;
    entries.reserve(BaseValueTable::kSize);
    double multiplier = 0.1;
    for (int decade = 0; decade < BaseValueTable::kDecades; ++decade) {
        for (double mantissa : kE24Mantissas) {
            entries.push_back(BaseValue{static_cast<int32_t>(entries.size()), mantissa * multiplier});
        }
        multiplier *= 10;
    }
    entries.push_back(BaseValue{BaseValueTable::kLastIndex, ValueTable::kHighestOhms});
    return entries;
}

}  // namespace

int SeriesStride(SeriesKind series)
{
    // E12 and E6 take every second and every fourth E24 value; the other series every value of
    // their own table.
    const int perDecade = static_cast<int>(series);
    return perDecade < kValuesPerDecade ? kValuesPerDecade / perDecade : 1;
}

BaseValueTable::BaseValueTable()
    : ValueTable(E24Entries(), std::vector<double>(kSize, kTolerance))
{
}

std::vector<int> BaseValueTable::OfferedIndices(SeriesKind series, int decade)
{
    return zorvik::OfferedIndices(series, decade);
}

}  // namespace zorvik
