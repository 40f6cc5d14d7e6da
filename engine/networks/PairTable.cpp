#include "engine/networks/PairTable.h"

#include <mutex>

#include "engine/support/StableRadixSort.h"

namespace zorvik {

PairTable::PairTable(const ValueTable& values, NetType type, const BuildLook& look)
    : type_(type)
    , values_(values)
{
    // Formed in key order, so a stable sort by value leaves equal values in key order.
    const auto count = static_cast<int32_t>(values.size());
    byValue_.reserve(static_cast<size_t>(count) * (count + 1) / 2);
    for (int32_t i = 0; i < count; ++i) {
        look();
        for (int32_t j = 0; j <= i; ++j) {
            byValue_.push_back(PairCandidate{NetworkValue(values[j].value, values[i].value), static_cast<int16_t>(i),
                                             static_cast<int16_t>(j)});
        }
    }
    LargeVector<PairCandidate> scratch;
    StableRadixSort(
        byValue_, scratch, [](const PairCandidate& pair) { return pair.value; }, look);
}

SeriesPairTable::SeriesPairTable(const ValueTable& values, const BuildLook& look)
    : PairTable(values, NetSeries, look)
{
}

ParallelPairTable::ParallelPairTable(const ValueTable& values, const BuildLook& look)
    : PairTable(values, NetParallel, look)
{
}

std::shared_ptr<const PairTables> PairsOf(const ValueTable& table, const BuildLook& look)
{
    TableCache& cache = table.Cache();
    const std::lock_guard<std::mutex> lock(cache.mutex);
    if (!cache.held) cache.held = std::make_shared<const PairTables>(table, look);
    return std::static_pointer_cast<const PairTables>(cache.held);
}

void ReleasePairsOf(const ValueTable& table)
{
    // New holders only come through PairsOf, under the same lock, so a count of one is final.
    TableCache& cache = table.Cache();
    const std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.held.use_count() == 1) cache.held.reset();
}

}  // namespace zorvik
