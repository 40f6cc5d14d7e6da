/*
 * Builds the series and parallel pair tables of a value table and keeps them in that table's
 * cache. FormPairs does the work for each type: it forms the pairs in key order, then sorts them
 * by value. PairsOf builds both under the cache's lock on first use, and ReleasePairsOf drops them
 * under the same lock.
 */
#include "engine/networks/PairTable.h"

#include <mutex>

#include "engine/support/StableRadixSort.h"

namespace zorvik {

namespace {

// The pairs of a build that nobody stops.
LargeVector<PairCandidate> AllPairs(const ValueTable& values, NetType type)
{
    // A stop that always answers false means FormPairs has a result, so it can be dereferenced
    // unchecked.
    return *PairTable::FormPairs(values, type, [] { return false; });
}

}  // namespace

std::optional<LargeVector<PairCandidate>> PairTable::FormPairs(const ValueTable& values, NetType type,
                                                               const PairBuildStop& stop)
{
    // Formed in key order, so a stable sort by value leaves equal values in key order.
    const auto count = static_cast<int32_t>(values.size());
    LargeVector<PairCandidate> byValue;
    // Three values give 3 * 4 / 2 = 6 pairs: (0,0), (1,0), (1,1), (2,0), (2,1), (2,2). Reserving
    // them all keeps the loop from moving pairs already formed.
    byValue.reserve(static_cast<size_t>(count) * (count + 1) / 2);
    for (int32_t i = 0; i < count; ++i) {
        if (stop()) return std::nullopt;
        for (int32_t j = 0; j <= i; ++j) {
            byValue.push_back(PairCandidate{NetworkValue(type, values[j].value, values[i].value),
                                            static_cast<int16_t>(i), static_cast<int16_t>(j)});
        }
    }
    LargeVector<PairCandidate> scratch;
    // A sort that was stopped leaves the pairs unfinished, so they are dropped rather than
    // returned.
    if (!StableRadixSort(
            byValue, scratch, [](const PairCandidate& pair) { return pair.value; }, stop)) {
        return std::nullopt;
    }
    return byValue;
}

PairTable::PairTable(const ValueTable& values, NetType type, LargeVector<PairCandidate> byValue)
    : type_(type)
    , values_(values)
    , byValue_(std::move(byValue))
{
}

SeriesPairTable::SeriesPairTable(const ValueTable& values)
    : SeriesPairTable(values, AllPairs(values, NetSeries))
{
}

SeriesPairTable::SeriesPairTable(const ValueTable& values, LargeVector<PairCandidate> byValue)
    : PairTable(values, NetSeries, std::move(byValue))
{
}

ParallelPairTable::ParallelPairTable(const ValueTable& values)
    : ParallelPairTable(values, AllPairs(values, NetParallel))
{
}

ParallelPairTable::ParallelPairTable(const ValueTable& values, LargeVector<PairCandidate> byValue)
    : PairTable(values, NetParallel, std::move(byValue))
{
}

PairTables::PairTables(const ValueTable& values)
    : series(values)
    , parallel(values)
{
}

PairTables::PairTables(const ValueTable& values, LargeVector<PairCandidate> seriesPairs,
                       LargeVector<PairCandidate> parallelPairs)
    : series(values, std::move(seriesPairs))
    , parallel(values, std::move(parallelPairs))
{
}

std::shared_ptr<const PairTables> PairTables::Build(const ValueTable& values, const PairBuildStop& stop)
{
    std::optional<LargeVector<PairCandidate>> seriesPairs = PairTable::FormPairs(values, NetSeries, stop);
    // A stop during the first table skips the second, so a caller never gets one without the
    // other.
    if (!seriesPairs) return nullptr;
    std::optional<LargeVector<PairCandidate>> parallelPairs = PairTable::FormPairs(values, NetParallel, stop);
    if (!parallelPairs) return nullptr;
    // The constructor taking formed pairs is private, out of reach of std::make_shared, hence the
    // plain new.
    return std::shared_ptr<const PairTables>(
        new PairTables(values, std::move(*seriesPairs), std::move(*parallelPairs)));
}

std::shared_ptr<const PairTables> PairsOf(const ValueTable& table, std::stop_token stop)
{
    return detail::PairsOf(table, [&stop] { return stop.stop_requested(); });
}

namespace detail {

std::shared_ptr<const PairTables> PairsOf(const ValueTable& table, const PairBuildStop& stop)
{
    TableCache& cache = table.Cache();
    const std::lock_guard<std::mutex> lock(cache.mutex);
    // Held through the whole build, the lock makes other callers wait and then find the finished
    // tables. A stopped build stores a null pointer, which leaves the cache empty for the next
    // call to fill.
    if (!cache.held) cache.held = PairTables::Build(table, stop);
    return std::static_pointer_cast<const PairTables>(cache.held);
}

}  // namespace detail

void ReleasePairsOf(const ValueTable& table)
{
    // New holders only come through PairsOf, under the same lock, so a count of one is final.
    TableCache& cache = table.Cache();
    const std::lock_guard<std::mutex> lock(cache.mutex);
    // A count of one means the cache is the sole owner; an empty cache counts zero and is left
    // alone.
    if (cache.held.use_count() == 1) cache.held.reset();
}

}  // namespace zorvik
