#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/networks/PairTable.h"
#include "engine/networks/ResistorCalculator.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueText.h"

using namespace zorvik;

namespace {

// Timing lines would cost more than some of what is measured here; they go nowhere.
class NullStream : public std::ostream {
public:
    NullStream()
        : std::ostream(nullptr)
    {
    }
};

// Whether a calculator uses the process's table of a series, whose pair tables the first
// calculation builds once, or a new table of the same values that has none yet.
enum class FreshTable { kNo, kYes };

// A new table holding exactly the values and tolerances of `series`' table.
std::shared_ptr<const ValueTable> CopyOfSeriesTable(SeriesKind series)
{
    const std::shared_ptr<const ValueTable> table = SeriesTable(series);
    std::vector<TableValue> values;
    for (int i = 0; i < table->size(); ++i) {
        values.push_back(TableValue{(*table)[i].value, table->Tolerance(i)});
    }
    return ValueTable::Make(std::move(values));
}

// A calculator with every value of a series' table for R1, R2 and R3; with E24 as the main
// window starts.
class FullListsCalculator : public ResistorCalculator {
public:
    explicit FullListsCalculator(SeriesKind series = SeriesKind::E24, FreshTable fresh = FreshTable::kNo)
    {
        SetTimingStream(sink_);
        SetValueTable(fresh == FreshTable::kYes ? CopyOfSeriesTable(series) : SeriesTable(series));
        for (int i = 0; i < Values().size(); ++i) {
            r1Candidates.push_back(Values()[i]);
        }
        CopyCandidates(r1Candidates, r2Candidates);
        CopyCandidates(r1Candidates, r3Candidates);
    }

private:
    NullStream sink_;
};

void BM_Construction(benchmark::State& state)
{
    for (auto _ : state) {
        ResistorCalculator calculator;
        benchmark::DoNotOptimize(&calculator);
    }
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMillisecond);

void Calculate(benchmark::State& state, ResistorCalculator& calculator, uint32_t mask, double required)
{
    calculator.Calculate(mask, required);  // builds the table's pair tables, as a first calculation does
    for (auto _ : state) {
        calculator.Reset();
        calculator.Calculate(mask, required);
        benchmark::DoNotOptimize(calculator.Results().size());
    }
    state.counters["results"] = static_cast<double>(calculator.Results().size());
}

void CalculateWithAllValues(benchmark::State& state, uint32_t mask, SeriesKind series = SeriesKind::E24,
                            double required = 4700)
{
    FullListsCalculator calculator(series);
    Calculate(state, calculator, mask, required);
}

void BM_FullCalculation(benchmark::State& state)
{
    CalculateWithAllValues(state, kAllTwoAndThreeResistorShapes);
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

void BM_TwoResistorCalculation(benchmark::State& state)
{
    CalculateWithAllValues(state, NetParallel | NetSeries);
}
BENCHMARK(BM_TwoResistorCalculation)->Unit(benchmark::kMillisecond);

// The precise series: every table value in all three positions, the six shapes of the window,
// 4K99 required. The table's pair tables are built by the first (unmeasured) calculation.
void BM_FullCalculationE96(benchmark::State& state)
{
    CalculateWithAllValues(state, kAllTwoAndThreeResistorShapes, SeriesKind::E96, 4990);
}
BENCHMARK(BM_FullCalculationE96)->Unit(benchmark::kMillisecond);

void BM_FullCalculationE192(benchmark::State& state)
{
    CalculateWithAllValues(state, kAllTwoAndThreeResistorShapes, SeriesKind::E192, 4990);
}
BENCHMARK(BM_FullCalculationE192)->Unit(benchmark::kMillisecond);

// What every zorvik-calc run and the window's first Calculate with a table pay: a new calculator,
// the table's pair tables (made again here by a fresh table) and the first full calculation.
// Between iterations the heap gives its free memory back to the system, so that each iteration
// takes its memory fresh, page faults included, as a new process does.
void FirstCalculationWithAllValues(benchmark::State& state, SeriesKind series)
{
    for (auto _ : state) {
        {
            FullListsCalculator calculator(series, FreshTable::kYes);
            calculator.Calculate(kAllTwoAndThreeResistorShapes, 4990);
            benchmark::DoNotOptimize(calculator.Results().size());
        }
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
    }
}

void BM_FirstCalculationE96(benchmark::State& state)
{
    FirstCalculationWithAllValues(state, SeriesKind::E96);
}
BENCHMARK(BM_FirstCalculationE96)->Unit(benchmark::kMillisecond);

void BM_FirstCalculationE192(benchmark::State& state)
{
    FirstCalculationWithAllValues(state, SeriesKind::E192);
}
BENCHMARK(BM_FirstCalculationE192)->Unit(benchmark::kMillisecond);

// A new table of `values` for the calculator, every one of them in each of R1 to R4's lists.
void GiveEveryPositionAll(ResistorCalculator& calculator, const std::vector<TableValue>& values)
{
    calculator.SetValueTable(ValueTable::Make(values));
    for (int i = 0; i < calculator.Values().size(); ++i) calculator.r1Candidates.push_back(calculator.Values()[i]);
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    calculator.r4Candidates = calculator.r1Candidates;
}

// A first calculation of the ten four-resistor shapes, the 1000 best networks for 4K99, against
// the four three-resistor shapes on the same values: a new calculator and a new table each
// time, whose pair tables the calculation builds, as a zorvik-calc run or the window's first
// Calculate with a table pays. peakMB is the process's peak resident memory so far: run one
// benchmark alone (--benchmark_filter) to read it for that one.
void FirstFourResistorCalculation(benchmark::State& state, const std::vector<TableValue>& values, uint32_t threeShapes,
                                  uint32_t fourShapes)
{
    size_t found = 0;
    for (auto _ : state) {
        {
            ResistorCalculator calculator;
            NullStream sink;
            calculator.SetTimingStream(sink);
            GiveEveryPositionAll(calculator, values);
            calculator.Calculate(threeShapes, 4990, FourResistorRequest{fourShapes, 1000, {}});
            found = calculator.Results().size();
            benchmark::DoNotOptimize(found);
        }
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["results"] = static_cast<double>(found);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

std::vector<TableValue> SeriesValues(SeriesKind series)
{
    const std::shared_ptr<const ValueTable> table = SeriesTable(series);
    std::vector<TableValue> values;
    for (int i = 0; i < table->size(); ++i) {
        values.push_back(TableValue{(*table)[i].value, table->Tolerance(i)});
    }
    return values;
}

// A drawer of 20 values, as a hobbyist's assortment holds them.
std::vector<TableValue> DrawerOfTwenty()
{
    return {{10, 5},   {22, 5},    {47, 5},    {100, 5},   {150, 5},    {220, 5},    {330, 5},
            {470, 5},  {680, 5},   {1000, 5},  {1500, 5},  {2200, 5},   {3300, 5},   {4700, 5},
            {6800, 5}, {10000, 5}, {22000, 5}, {47000, 5}, {100000, 5}, {1000000, 5}};
}

constexpr uint32_t kThreeResistorShapes = NetSeries3 | NetParallel3 | NetSeriesParallel | NetParallelSeries;

void BM_FourResistorsE24(benchmark::State& state)
{
    FirstFourResistorCalculation(state, SeriesValues(SeriesKind::E24), 0, kAllFourResistorShapes);
}
BENCHMARK(BM_FourResistorsE24)->Unit(benchmark::kMillisecond);

void BM_FourResistorsE96(benchmark::State& state)
{
    FirstFourResistorCalculation(state, SeriesValues(SeriesKind::E96), 0, kAllFourResistorShapes);
}
BENCHMARK(BM_FourResistorsE96)->Unit(benchmark::kMillisecond);

void BM_FourResistorsE192(benchmark::State& state)
{
    FirstFourResistorCalculation(state, SeriesValues(SeriesKind::E192), 0, kAllFourResistorShapes);
}
BENCHMARK(BM_FourResistorsE192)->Unit(benchmark::kMillisecond);

void BM_FourResistorsStock20(benchmark::State& state)
{
    FirstFourResistorCalculation(state, DrawerOfTwenty(), 0, kAllFourResistorShapes);
}
BENCHMARK(BM_FourResistorsStock20)->Unit(benchmark::kMillisecond);

void BM_ThreeResistorsE24(benchmark::State& state)
{
    FirstFourResistorCalculation(state, SeriesValues(SeriesKind::E24), kThreeResistorShapes, 0);
}
BENCHMARK(BM_ThreeResistorsE24)->Unit(benchmark::kMillisecond);

void BM_ThreeResistorsE96(benchmark::State& state)
{
    FirstFourResistorCalculation(state, SeriesValues(SeriesKind::E96), kThreeResistorShapes, 0);
}
BENCHMARK(BM_ThreeResistorsE96)->Unit(benchmark::kMillisecond);

void BM_ThreeResistorsE192(benchmark::State& state)
{
    FirstFourResistorCalculation(state, SeriesValues(SeriesKind::E192), kThreeResistorShapes, 0);
}
BENCHMARK(BM_ThreeResistorsE192)->Unit(benchmark::kMillisecond);

void BM_ThreeResistorsStock20(benchmark::State& state)
{
    FirstFourResistorCalculation(state, DrawerOfTwenty(), kThreeResistorShapes, 0);
}
BENCHMARK(BM_ThreeResistorsStock20)->Unit(benchmark::kMillisecond);

// How long a stop request takes to end a first four-resistor calculation of E192, N = 100000,
// made 50 ms after its start (while the pair tables are built) or 200 ms after (while the
// search runs): the time from the request until Calculate returns. Ten calculations a run: each
// costs far more time than it measures.
void StopFourResistorCalculation(benchmark::State& state, std::chrono::milliseconds after)
{
    const std::vector<TableValue> values = SeriesValues(SeriesKind::E192);
    for (auto _ : state) {
        ResistorCalculator calculator;
        NullStream sink;
        calculator.SetTimingStream(sink);
        GiveEveryPositionAll(calculator, values);
        std::stop_source stop;
        bool finished = true;
        std::jthread worker([&] {
            finished
                = calculator.Calculate(0, 4990, FourResistorRequest{kAllFourResistorShapes, 100000, stop.get_token()});
        });
        std::this_thread::sleep_for(after);
        const auto requested = std::chrono::steady_clock::now();
        stop.request_stop();
        worker.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - requested).count());
        if (finished) state.SkipWithError("the calculation finished before the stop request");
    }
}

void BM_FourResistorsStopDuringTablesE192(benchmark::State& state)
{
    StopFourResistorCalculation(state, std::chrono::milliseconds(50));
}
BENCHMARK(BM_FourResistorsStopDuringTablesE192)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_FourResistorsStopDuringSearchE192(benchmark::State& state)
{
    StopFourResistorCalculation(state, std::chrono::milliseconds(200));
}
BENCHMARK(BM_FourResistorsStopDuringSearchE192)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// R1, R2 and R3 the E12 values of the E24 table, as the main window calculates after choosing
// series 12 with both "= R1" boxes ticked: one list for all, but not every value of the table.
void BM_FullCalculationE12(benchmark::State& state)
{
    FullListsCalculator calculator;
    calculator.r1Candidates.clear();
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
        for (int index : OfferedIndices(SeriesKind::E12, decade)) {
            calculator.r1Candidates.push_back(calculator.Values()[index]);
        }
    }
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    Calculate(state, calculator, kAllTwoAndThreeResistorShapes, 4700);
}
BENCHMARK(BM_FullCalculationE12)->Unit(benchmark::kMillisecond);

// R1 limited to one decade while R2 and R3 keep every value, as when "= R1" is cleared: R1 and R2
// differ, so the pairs are filtered from the table rather than taken whole.
void CalculateWithOneDecadeForR1(benchmark::State& state, uint32_t mask)
{
    FullListsCalculator calculator;
    calculator.r1Candidates.clear();
    for (const BaseValue& value : calculator.r2Candidates) {
        if (value.value >= 1000 && value.value < 10000) {
            calculator.r1Candidates.push_back(value);
        }
    }
    Calculate(state, calculator, mask, 4700);
}

void BM_OneDecadeForR1Calculation(benchmark::State& state)
{
    CalculateWithOneDecadeForR1(state, kAllTwoAndThreeResistorShapes);
}
BENCHMARK(BM_OneDecadeForR1Calculation)->Unit(benchmark::kMillisecond);

void BM_OneDecadeForR1TwoResistorCalculation(benchmark::State& state)
{
    CalculateWithOneDecadeForR1(state, NetParallel | NetSeries);
}
BENCHMARK(BM_OneDecadeForR1TwoResistorCalculation)->Unit(benchmark::kMillisecond);

// What the first calculation with a table adds: building its series and parallel pair tables.
void BM_PairTablesE96(benchmark::State& state)
{
    const std::shared_ptr<const ValueTable> table = SeriesTable(SeriesKind::E96);
    for (auto _ : state) {
        const PairTables pairs(*table);
        benchmark::DoNotOptimize(pairs.series.size());
    }
}
BENCHMARK(BM_PairTablesE96)->Unit(benchmark::kMillisecond);

// What people type into the "Required:" field, accepted and rejected alike.
constexpr std::string_view kRequiredTexts[] = {
    "4700", "4k7",   "4.7k", "47k", "2M2", "1m",   "k47", "100",       "0.5", "2g2",
    "",     "4.7.1", "4 7",  "-5",  "1e3", "4k7m", "330", "12345.678", "9K1", "1G",
};

void BM_ParseRequiredValue(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kRequiredTexts) {
            double value = 0;
            benchmark::DoNotOptimize(ParseRequiredValue(text, value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kRequiredTexts)));
}
BENCHMARK(BM_ParseRequiredValue);

void BM_FormatResistance(benchmark::State& state)
{
    const BaseValueTable table;
    for (auto _ : state) {
        for (int i = 0; i < table.size(); ++i) {
            benchmark::DoNotOptimize(FormatResistance(table[i].value));
        }
    }
    state.SetItemsProcessed(state.iterations() * table.size());
}
BENCHMARK(BM_FormatResistance);

}  // namespace
