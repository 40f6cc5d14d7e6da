#include "engine/networks/ResistorCalculator.h"

#include <malloc.h>

#include <array>
#include <bit>
#include <cstddef>
#include <iostream>
#include <limits>
#include <memory>
#include <span>
#include <stop_token>
#include <string_view>
#include <utility>

#include "engine/networks/FourResistorSearch.h"
#include "engine/networks/NetResultPool.h"
#include "engine/networks/PairCandidateSet.h"
#include "engine/networks/PairTable.h"
#include "engine/networks/ShapeResultSet.h"
#include "engine/networks/ThreeResistorSearch.h"
#include "engine/networks/TripleKeySet.h"
#include "engine/networks/internal/CalcRequest.h"
#include "engine/networks/internal/TwoResistorSearches.h"
#include "engine/support/Stopwatch.h"
#include "engine/values/SeriesTables.h"

namespace zorvik {

namespace {

constexpr size_t kShapeCount = 7;
// The merge's runs: one per shape of up to three resistors, then the four-resistor networks,
// which their search files in their own order.
constexpr size_t kRunCount = kShapeCount + 1;

// Room for this many merged results more than a calculation needs is kept for the next one.
constexpr size_t kSpareEntries = 4096;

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

// Walks one shape's records in key order, the current record's key at hand: over its segments,
// reading each key from the record, or over its keyed entries.
class RunCursor {
public:
    RunCursor() = default;
    explicit RunCursor(const ShapeRun& run)
        : segments_(run.segments)
        , keyed_(run.keyed)
        , overKeyed_(!run.keyed.empty())
    {
        if (!overKeyed_) {
            EnterSegment();
        }
    }

    bool Done() const { return overKeyed_ ? keyed_.empty() : record_ == nullptr; }
    const NetResult* Record() const { return overKeyed_ ? keyed_.front().record : record_; }
    double Key() const { return overKeyed_ ? keyed_.front().key : record_->absDelta; }

    void Advance()
    {
        if (overKeyed_) {
            keyed_ = keyed_.subspan(1);
        } else if (++record_ == end_) {
            segments_ = segments_.subspan(1);
            EnterSegment();
        }
    }

private:
    void EnterSegment()
    {
        if (segments_.empty()) {
            record_ = nullptr;
            end_ = nullptr;
        } else {
            record_ = segments_.front().first;
            end_ = record_ + segments_.front().count;
        }
    }

    std::span<const RecordSegment> segments_;
    std::span<const KeyedResult> keyed_;
    bool overKeyed_ = false;
    const NetResult* record_ = nullptr;
    const NetResult* end_ = nullptr;
};

// Appends the records of the runs, each ascending by key, to `out` ascending by key; of equal keys
// those of an earlier run come first. `out` must have room for all of them.
void MergeSortedRuns(std::array<RunCursor, kRunCount>& runs, LargeVector<const NetResult*>& out)
{
    // A handful of runs: the smallest head is found by looking at each, dropping emptied runs
    // while keeping the others in order. The heads' keys are kept at hand.
    constexpr double kNoHead = std::numeric_limits<double>::infinity();
    std::array<double, kRunCount> heads{};
    size_t live = 0;
    for (const RunCursor& run : runs) {
        if (!run.Done()) {
            heads[live] = run.Key();
            runs[live++] = run;
        }
    }
    while (live > 0) {
        size_t best = 0;
        for (size_t r = 1; r < live; ++r) {
            if (heads[r] < heads[best]) {
                best = r;
            }
        }
        // The best run goes on alone as long as its keys stay below the other heads: below those
        // of earlier runs, which come first on equal keys, and up to those of later ones.
        double below = kNoHead;
        double upTo = kNoHead;
        for (size_t r = 0; r < live; ++r) {
            if (r < best) {
                below = std::min(below, heads[r]);
            } else if (r > best) {
                upTo = std::min(upTo, heads[r]);
            }
        }
        RunCursor& run = runs[best];
        do {
            out.push_back(run.Record());
            run.Advance();
        } while (!run.Done() && run.Key() < below && run.Key() <= upTo);
        if (!run.Done()) {
            heads[best] = run.Key();
            continue;
        }
        for (size_t r = best + 1; r < live; ++r) {
            runs[r - 1] = runs[r];
            heads[r - 1] = heads[r];
        }
        --live;
    }
}

}  // namespace

struct ResistorCalculator::Impl {
    NetResultPool pool;
    std::shared_ptr<const BaseValueTable> baseValues = SharedBaseValueTable();
    std::shared_ptr<const ValueTable> values = baseValues;
    // The pair tables of `values`, once a calculation has needed them.
    std::shared_ptr<const PairTables> pairs;
    std::array<ShapeResultSet, kShapeCount> shapeResults;
    ShapeResultSet fourResults;  // best first, as the four-resistor search orders them
    std::vector<NetResult> fourFound;
    TripleKeySet tripleKeys;
    PairCandidateSet pairCandidates;
    // Working space of the sorts before the merge, kept so that repeated calculations reuse it.
    LargeVector<KeyedResult> sortScratch;
    // Whether large buffers were freed since the last calculation ended.
    bool freedMemory = false;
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

    // Files the four-resistor networks of `four`; false when a stop request ended the search.
    bool RunFourSearch(const FourResistorRequest& four, const CalcRequest& request,
                       const std::array<const CandidateList*, 4>& lists)
    {
        if (!pairs) {
            pairs = PairsOf(request.values, four.stop);
            if (!pairs) return false;
        }
        if (!FourResistorSearch(*pairs).Run(four, lists, request.required, fourFound)) return false;
        for (const NetResult& network : fourFound) {
            fourResults.Add(pool, network);
        }
        fourFound.clear();
        return true;
    }

    // "R1 + R2" and the shapes built on a series pair use the series table, the others the
    // parallel one. A table's first calculation builds them, inside the first pair search.
    const PairTable& PairsFor(NetType shape, const ValueTable& table)
    {
        if (!pairs) {
            pairs = PairsOf(table);
        }
        switch (shape) {
        case NetSeries:
        case NetSeries3:
        case NetSeriesParallel: return pairs->series;
        default: return pairs->parallel;
        }
    }
};

ResistorCalculator::ResistorCalculator()
    : impl_(std::make_unique<Impl>())
{
    impl_->pairs = PairsOf(*impl_->baseValues);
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
    impl_->fourResults.Clear();
    impl_->pool.ReleaseAll();
    results_.entries_.clear();
}

void ResistorCalculator::Calculate(uint32_t mask, double required)
{
    Calculate(mask, required, FourResistorRequest{});
}

bool ResistorCalculator::Calculate(uint32_t mask, double required, const FourResistorRequest& four)
{
    const CalcRequest request{mask, required, *impl_->values, r1Candidates, r2Candidates, r3Candidates};
    std::ostream& out = *impl_->timing;
    Stopwatch stopwatch("Calc resistors");
    // Every line reports the stopwatch's running total, not the time of its own section.
    for (const TimedSearch& search : kSearchOrder) {
        if ((request.mask & static_cast<uint32_t>(search.shape)) == 0) {
            continue;
        }
        if (four.stop.stop_requested()) {
            Reset();
            return false;
        }
        stopwatch.Start();
        impl_->RunSearch(search.shape, request);
        stopwatch.Stop();
        stopwatch.WriteTotal(out, search.label);
    }
    if ((four.shapes & kAllFourResistorShapes) != 0) {
        stopwatch.Start();
        const bool finished
            = impl_->RunFourSearch(four, request, {&r1Candidates, &r2Candidates, &r3Candidates, &r4Candidates});
        stopwatch.Stop();
        if (!finished) {
            Reset();
            return false;
        }
        stopwatch.WriteTotal(out, "R4 calculation");
    }
    stopwatch.Start();
    MergeResults();
    stopwatch.Stop();
    stopwatch.WriteTotal(out, "Sort results");
    stopwatch.End(out);
    ReleaseSpareMemory();
    return true;
}

void ResistorCalculator::MergeResults()
{
    Impl& engine = *impl_;
    // Each shape's results by key, equal keys in production order (results the search filed by
    // key are left as they are); then one stable merge in the shape order, straight into the
    // results, which Reset has emptied.
    std::array<RunCursor, kRunCount> runs;
    size_t total = 0;
    for (size_t i = 0; i < kShapeCount; ++i) {
        ShapeResultSet& shape = engine.ResultsOf(kMergeOrder[i]);
        shape.SortByKey(engine.sortScratch);
        runs[i] = RunCursor(shape.SortedRun());
        total += shape.size();
    }
    runs[kShapeCount] = RunCursor(engine.fourResults.SortedRun());
    total += engine.fourResults.size();
    LargeVector<const NetResult*>& merged = results_.entries_;
    if (merged.capacity() > 2 * total + kSpareEntries) {
        merged = LargeVector<const NetResult*>();  // the room of a far larger calculation
        engine.freedMemory = true;
    }
    merged.reserve(total);  // the only step that can throw: nothing is merged before it
    MergeSortedRuns(runs, merged);
    for (ShapeResultSet& shape : engine.shapeResults) {
        engine.freedMemory = shape.ClearAfterMerge() || engine.freedMemory;
    }
    engine.freedMemory = engine.fourResults.ClearAfterMerge() || engine.freedMemory;
    if (engine.sortScratch.capacity() > 2 * total + kSpareEntries) {
        engine.sortScratch = LargeVector<KeyedResult>();
        engine.freedMemory = true;
    }
}

void ResistorCalculator::ReleaseSpareMemory()
{
    Impl& engine = *impl_;
    engine.freedMemory = engine.pool.TrimUnused() || engine.freedMemory;
    if (engine.freedMemory) {
        // What went back to the heap goes back to the system too. Only then: trimming costs a
        // calculation of similar size as the last the memory it would have reused.
        malloc_trim(0);
        engine.freedMemory = false;
    }
}

const ResultSet& ResistorCalculator::Results() const
{
    return results_;
}

const BaseValueTable& ResistorCalculator::BaseValues() const
{
    return *impl_->baseValues;
}

void ResistorCalculator::Use(const NetworkRequest& request)
{
    SetValueTable(request.Table());
    r1Candidates = request.List(0);
    r2Candidates = request.List(1);
    r3Candidates = request.List(2);
    r4Candidates = request.List(3);
}

void ResistorCalculator::SetValueTable(std::shared_ptr<const ValueTable> values)
{
    if (values == impl_->values) {
        return;
    }
    // The pair tables of a table no longer chosen would keep tens of megabytes for nothing.
    impl_->pairs.reset();
    ReleasePairsOf(*impl_->values);
    impl_->freedMemory = true;
    impl_->values = std::move(values);
}

const ValueTable& ResistorCalculator::Values() const
{
    return *impl_->values;
}

}  // namespace zorvik
