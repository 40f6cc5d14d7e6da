#include "ResistorCalculator.h"

#include <array>
#include <bit>
#include <iostream>
#include <string_view>

#include "NetResultPool.h"
#include "PairCandidateSet.h"
#include "PairTable.h"
#include "ShapeResultSet.h"
#include "StableRadixSort.h"
#include "Stopwatch.h"
#include "ThreeResistorSearch.h"
#include "TripleKeySet.h"
#include "TwoResistorSearches.h"

namespace {

constexpr size_t kShapeCount = 7;

// The order in which equally good results of different shapes are listed.
constexpr std::array<NetType, kShapeCount> kMergeOrder = {
    NetNearest, NetParallel, NetSeries, NetSeries3, NetSeriesParallel, NetParallel3, NetParallelSeries,
};

// Shape codes are single bits 1 to 64; the bit number is the slot of the shape's result set.
size_t ShapeSlot(NetType shape)
{
    return static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(shape)));
}

}  // namespace

struct ResistorCalculator::Impl {
    NetResultPool pool;
    BaseValueTable baseValues;
    SeriesPairTable seriesPairs{baseValues};
    ParallelPairTable parallelPairs{baseValues};
    std::array<ShapeResultSet, kShapeCount> shapeResults;
    TripleKeySet tripleKeys;
    PairCandidateSet pairCandidates;
    // Working space of the merge, kept so that repeated calculations reuse its memory.
    std::vector<KeyedResult> mergeBuffer;
    std::vector<KeyedResult> mergeScratch;
    std::ostream* timing = &std::cout;

    ShapeResultSet& ResultsOf(NetType shape) { return shapeResults[ShapeSlot(shape)]; }
};

ResistorCalculator::ResistorCalculator() : impl_(std::make_unique<Impl>()) {}

ResistorCalculator::~ResistorCalculator() = default;

void ResistorCalculator::SetTimingStream(std::ostream& stream)
{
    impl_->timing = &stream;
}

void ResistorCalculator::Reset()
{
    for (ShapeResultSet& results : impl_->shapeResults) {
        results.ReleaseAll(impl_->pool);
    }
    results_.entries_.clear();
}

void ResistorCalculator::Calculate(uint32_t mask, double required)
{
    Impl& engine = *impl_;
    std::ostream& out = *engine.timing;
    Stopwatch stopwatch("Calc resistors");

    // Every line reports the stopwatch's running total, not the time of its own section.
    const auto timed = [&](NetType shape, std::string_view label, auto search) {
        if ((mask & static_cast<uint32_t>(shape)) == 0) {
            return;
        }
        stopwatch.Start();
        search(engine.ResultsOf(shape));
        stopwatch.Stop();
        stopwatch.WriteTotal(out, label);
    };
    const auto pairSearch = [&](const PairTable& table) {
        return [&](ShapeResultSet& results) {
            SearchPairs(r1Candidates, r2Candidates, table, required, engine.pool, results);
        };
    };
    const auto threeResistorSearch = [&](NetType shape) {
        return [&, shape](ShapeResultSet& results) {
            const PairTable& table = UsesSeriesPairs(shape) ? static_cast<const PairTable&>(engine.seriesPairs)
                                                            : engine.parallelPairs;
            engine.pairCandidates.Build(r1Candidates, r2Candidates, table);
            ThreeResistorSearch(engine.pool, engine.tripleKeys)
                .Run(shape, engine.pairCandidates, r3Candidates, required, results);
        };
    };

    timed(NetNearest, "R1 calculation",
          [&](ShapeResultSet& results) { SearchNearest(r1Candidates, required, engine.pool, results); });
    timed(NetParallel, "RpR calculation", pairSearch(engine.parallelPairs));
    timed(NetSeries, "RnR calculation", pairSearch(engine.seriesPairs));
    timed(NetParallel3, "RpRpR calculation", threeResistorSearch(NetParallel3));
    timed(NetSeries3, "RnRnR calculation", threeResistorSearch(NetSeries3));
    timed(NetParallelSeries, "RpRnR calculation", threeResistorSearch(NetParallelSeries));
    timed(NetSeriesParallel, "RnRpR calculation", threeResistorSearch(NetSeriesParallel));

    stopwatch.Start();
    MergeResults();
    stopwatch.Stop();
    stopwatch.WriteTotal(out, "Sort results");
    stopwatch.End(out);
}

void ResistorCalculator::MergeResults()
{
    Impl& engine = *impl_;
    std::vector<KeyedResult>& merged = engine.mergeBuffer;
    merged.clear();
    for (NetType shape : kMergeOrder) {
        const std::vector<KeyedResult>& entries = engine.ResultsOf(shape).Entries();
        merged.insert(merged.end(), entries.begin(), entries.end());
    }
    // Stable: equal keys stay in merge order of the shapes, then in production order.
    StableRadixSort(merged, engine.mergeScratch, [](const KeyedResult& entry) { return entry.key; });
    // Only a complete merge becomes the results; the old entries' memory serves the next merge.
    results_.entries_.swap(merged);
}

const ResultSet& ResistorCalculator::Results() const
{
    return results_;
}

const BaseValueTable& ResistorCalculator::BaseValues() const
{
    return impl_->baseValues;
}
