#include "engine/ResistorCalculator.h"

#include <array>
#include <bit>
#include <cstddef>
#include <iostream>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/CalcRequest.h"
#include "engine/NetResultPool.h"
#include "engine/PairCandidateSet.h"
#include "engine/PairTable.h"
#include "engine/SeriesTables.h"
#include "engine/ShapeResultSet.h"
#include "engine/Stopwatch.h"
#include "engine/ThreeResistorSearch.h"
#include "engine/TripleKeySet.h"
#include "engine/TwoResistorSearches.h"

namespace zorvik {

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

// Appends the records of the runs, each ascending by key, to `out` ascending by key; of equal keys
// those of an earlier run come first. `out` must have room for all of them.
void MergeSortedRuns(std::array<std::span<const KeyedResult>, kShapeCount>& runs, std::vector<const NetResult*>& out)
{
    // A handful of runs: the smallest head is found by looking at each, dropping emptied runs
    // while keeping the others in order.
    size_t live = 0;
    for (const std::span<const KeyedResult>& run : runs) {
        if (!run.empty()) {
            runs[live++] = run;
        }
    }
    while (live > 1) {
        size_t best = 0;
        for (size_t r = 1; r < live; ++r) {
            if (runs[r].front().key < runs[best].front().key) {
                best = r;
            }
        }
        out.push_back(runs[best].front().record);
        runs[best] = runs[best].subspan(1);
        if (runs[best].empty()) {
            std::move(runs.begin() + static_cast<std::ptrdiff_t>(best) + 1,
                      runs.begin() + static_cast<std::ptrdiff_t>(live),
                      runs.begin() + static_cast<std::ptrdiff_t>(best));
            --live;
        }
    }
    if (live == 1) {
        for (const KeyedResult& entry : runs[0]) {
            out.push_back(entry.record);
        }
    }
}

}  // namespace

struct ResistorCalculator::Impl {
    NetResultPool pool;
    std::shared_ptr<const BaseValueTable> baseValues = SharedBaseValueTable();
    std::shared_ptr<const ValueTable> values = baseValues;
    std::array<ShapeResultSet, kShapeCount> shapeResults;
    TripleKeySet tripleKeys;
    PairCandidateSet pairCandidates;
    // Working space of the sorts before the merge, kept so that repeated calculations reuse it.
    std::vector<KeyedResult> mergeScratch;
    std::ostream* timing = &std::cout;

    ShapeResultSet& ResultsOf(NetType shape) { return shapeResults[ShapeSlot(shape)]; }

    // Adds the results of one shape's search to the shape's result set.
    void RunSearch(NetType shape, const CalcRequest& request)
    {
        ShapeResultSet& results = ResultsOf(shape);
        switch (shape) {
        case NetNearest: SearchNearest(request.r1Candidates, request.required, pool, results); return;
        case NetParallel:
        case NetSeries:
            if (PairCandidateSet::FiltersTable(request.r1Candidates, request.r2Candidates)) {
                const PairTable& table = PairsFor(shape, request.values);
                pairCandidates.Build(request.r1Candidates, request.r2Candidates, table);
                SearchPairsByDeviation(pairCandidates, table.Type(), request.required, pool, results);
            } else {
                SearchPairs(request.r1Candidates, request.r2Candidates, PairsFor(shape, request.values),
                            request.required, pool, results);
            }
            return;
        default:
            pairCandidates.Build(request.r1Candidates, request.r2Candidates, PairsFor(shape, request.values));
            ThreeResistorSearch(pool, tripleKeys)
                .Run(shape, pairCandidates, request.r3Candidates, request.required, results);
            return;
        }
    }

    // "R1 + R2" and the shapes built on a series pair use the series table, the others the
    // parallel one. A table's first calculation builds them, inside the first pair search.
    static const PairTable& PairsFor(NetType shape, const ValueTable& values)
    {
        const PairTables& pairs = values.Pairs();
        switch (shape) {
        case NetSeries:
        case NetSeries3:
        case NetSeriesParallel: return pairs.series;
        default: return pairs.parallel;
        }
    }
};

ResistorCalculator::ResistorCalculator()
    : impl_(std::make_unique<Impl>())
{
    impl_->baseValues->Pairs();
}

ResistorCalculator::~ResistorCalculator() = default;

void ResistorCalculator::SetTimingStream(std::ostream& stream)
{
    impl_->timing = &stream;
}

void ResistorCalculator::Reset()
{
    // Every record the pool has handed out belongs to a shape's results.
    for (ShapeResultSet& results : impl_->shapeResults) {
        results.Clear();
    }
    impl_->pool.ReleaseAll();
    results_.entries_.clear();
}

void ResistorCalculator::Calculate(uint32_t mask, double required)
{
    const CalcRequest request{mask, required, *impl_->values, r1Candidates, r2Candidates, r3Candidates};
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
    // Each shape's results by key, equal keys in production order (results the search filed by
    // key are left as they are); then one stable merge in the shape order, straight into the
    // results, which Reset has emptied.
    std::array<std::span<const KeyedResult>, kShapeCount> runs;
    size_t total = 0;
    for (size_t i = 0; i < kShapeCount; ++i) {
        ShapeResultSet& shape = engine.ResultsOf(kMergeOrder[i]);
        shape.SortByKey(engine.mergeScratch);
        runs[i] = shape.Entries();
        total += runs[i].size();
    }
    std::vector<const NetResult*>& merged = results_.entries_;
    merged.reserve(total);  // the only step that can throw: nothing is merged before it
    MergeSortedRuns(runs, merged);
}

const ResultSet& ResistorCalculator::Results() const
{
    return results_;
}

const BaseValueTable& ResistorCalculator::BaseValues() const
{
    return *impl_->baseValues;
}

void ResistorCalculator::SetValueTable(std::shared_ptr<const ValueTable> values)
{
    impl_->values = std::move(values);
}

const ValueTable& ResistorCalculator::Values() const
{
    return *impl_->values;
}

}  // namespace zorvik
