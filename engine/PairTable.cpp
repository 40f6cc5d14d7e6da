/*
 * Supplies the two network formulas and the value-ordered pair list. The base constructor fills
 * the triangle with the formula handed to it, then calls SortByValue, which lists the pairs row by
 * row and sorts them.
 */
#include "engine/PairTable.h"

#include "engine/StableRadixSort.h"

namespace zorvik {

SeriesPairTable::SeriesPairTable(const ValueTable& values, const BuildLook& look)
    : PairTable(
        values, NetSeries, [](double smaller, double larger) { return smaller + larger; }, look)
{
}

ParallelPairTable::ParallelPairTable(const ValueTable& values, const BuildLook& look)
    : PairTable(
        values, NetParallel, [](double smaller, double larger) { return (smaller * larger) / (smaller + larger); },
        look)
{
}

void PairTable::SortByValue(const BuildLook& look)
{
    // The triangle is in key order, so a stable sort by value leaves equal values in key order.
    byValue_.reserve(values_.size());
    for (int32_t i = 0; i < static_cast<int32_t>(valueCount_); ++i) {
        look();
        // Rows 0 to i - 1 hold i * (i + 1) / 2 values, so row 3 starts at 6 and pair (3, 1) is at
        // 7.
        const size_t row = static_cast<size_t>(i) * (i + 1) / 2;
        for (int32_t j = 0; j <= i; ++j) {
            byValue_.push_back(PairCandidate{values_[row + static_cast<size_t>(j)], i, j});
        }
    }
    std::vector<PairCandidate> scratch;
    StableRadixSort(
        byValue_, scratch, [](const PairCandidate& pair) { return pair.value; }, look);
}

}  // namespace zorvik
