#include "ResistorCalculator.h"

#include <array>
#include <bit>
#include <iostream>
#include <string_view>

#include "CalcRequest.h"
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

// The searches in the order they run, each with the label of its timing line.
struct TimedSearch {
    NetType shape;
    std::string_view label;
};
constexpr std::array<TimedSearch, kShapeCount> kSearchOrder = {{
    {NetNearest, "R1 calculation"},
    {NetParallel, "RpR calculation"},
    {NetSeries, "RnR calculation"},
    {NetParallel3, "RpRpR calculation"},
    {NetSeries3, "RnRnR calculation"},
    {NetParallelSeries, "RpRnR calculation"},
    {NetSeriesParallel, "RnRpR calculation"},
}};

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

    // Adds the results of one shape's search to the shape's result set.
    void RunSearch(NetType shape, const CalcRequest& request)
    {
        ShapeResultSet& results = ResultsOf(shape);
        switch (shape) {
        case NetNearest:
            SearchNearest(request.r1Candidates, request.required, pool, results);
            return;
        case NetParallel:
        case NetSeries:
            SearchPairs(request.r1Candidates, request.r2Candidates, PairsFor(shape), request.required, pool,
                        results);
            return;
        default:
            pairCandidates.Build(request.r1Candidates, request.r2Candidates, PairsFor(shape));
            ThreeResistorSearch(pool, tripleKeys)
                .Run(shape, pairCandidates, request.r3Candidates, request.required, results);
            return;
        }
    }

    // "R1 + R2" and the shapes built on a series pair use the series table, the others the
    // parallel one.
    const PairTable& PairsFor(NetType shape) const
    {
        switch (shape) {
        case NetSeries:
        case NetSeries3:
        case NetSeriesParallel:
            return seriesPairs;
        default:
            return parallelPairs;
        }
    }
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
    const CalcRequest request{mask, required, r1Candidates, r2Candidates, r3Candidates};
    std::ostream& out = *impl_->timing;
    Stopwatch stopwatch("Calc resistors");
    // Every line reports the stopwatch's running total, not the time of its own section.
    for (const TimedSearch& search : kSearchOrder) {
        if ((request.mask & static_cast<uint32_t>(search.shape)) == 0) {
            continue;
        }
        stopwatch.Start();
        impl_->RunSearch(search.shape, request);
        stopwatch.Stop();
        stopwatch.WriteTotal(out, search.label);
    }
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
