#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerMonteCarlo.h"
#include "engine/dividers/DividerSearch.h"
#include "engine/dividers/DividerTarget.h"
#include "engine/networks/PairTable.h"
#include "engine/values/SeriesTables.h"

using namespace zorvik;

namespace {

constexpr size_t kListedDividers = 1000;

// Every value of a series' table, each with the table's own tolerance.
class WholeSeries {
public:
    explicit WholeSeries(SeriesKind series)
        : table_(SeriesTable(series))
    {
        for (int i = 0; i < table_->size(); ++i) {
            values_.push_back((*table_)[i]);
            tolerances_.push_back(table_->Tolerance(i));
        }
        (void)PairsOf(*table_);  // built once per process, as the first calculation with the table does
    }

    LegTable Legs() const { return LegTable::Build(*table_, values_, tolerances_, true); }

private:
    std::shared_ptr<const ValueTable> table_;
    CandidateList values_;
    std::vector<double> tolerances_;
};

// 3.3 V from 12 V with up to two resistors per leg, the whole series on both legs: building the
// leg table and finding the best 1000 dividers.
void FindTwoPerLegDividers(benchmark::State& state, SeriesKind series)
{
    const WholeSeries values(series);
    const DividerTarget target = DividerTarget::FromVinVout(12.0, 3.3);
    size_t found = 0;
    for (auto _ : state) {
        const LegTable legs = values.Legs();
        found = FindDividers(target, legs, legs, {}, kListedDividers).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["results"] = static_cast<double>(found);
}

void BM_DividerE96TwoPerLeg(benchmark::State& state)
{
    FindTwoPerLegDividers(state, SeriesKind::E96);
}
BENCHMARK(BM_DividerE96TwoPerLeg)->Unit(benchmark::kMillisecond);

void BM_DividerE24TwoPerLeg(benchmark::State& state)
{
    FindTwoPerLegDividers(state, SeriesKind::E24);
}
BENCHMARK(BM_DividerE24TwoPerLeg)->Unit(benchmark::kMillisecond);

// A regulator's feedback, 0.8 V to 3.3 V, with up to two resistors per leg from the whole series
// and the total bounded to 10k..100k, as one would build it: the bound must narrow the search,
// never slow it.
void FindBoundedFeedbackDividers(benchmark::State& state, SeriesKind series)
{
    const WholeSeries values(series);
    const LegTable legs = values.Legs();
    const DividerTarget target = DividerTarget::FromFeedback(0.8, 3.3);
    DividerLimits limits;
    limits.minTotal = 10e3;
    limits.maxTotal = 100e3;
    size_t found = 0;
    for (auto _ : state) {
        found = FindDividers(target, legs, legs, limits, kListedDividers).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["results"] = static_cast<double>(found);
}

void BM_DividerE96TwoPerLegBounded(benchmark::State& state)
{
    FindBoundedFeedbackDividers(state, SeriesKind::E96);
}
BENCHMARK(BM_DividerE96TwoPerLegBounded)->Unit(benchmark::kMillisecond);

void BM_DividerE192TwoPerLegBounded(benchmark::State& state)
{
    FindBoundedFeedbackDividers(state, SeriesKind::E192);
}
BENCHMARK(BM_DividerE192TwoPerLegBounded)->Unit(benchmark::kMillisecond);

// 10,000 builds of each of the best 100 regulator feedback dividers (0.8 V reference at 1 %,
// 3.3 V out, E24 with two resistors per leg, so most legs have two parts to draw) and the yield
// within 2 % of each.
void BM_DividerMonteCarlo(benchmark::State& state)
{
    const WholeSeries values(SeriesKind::E24);
    const LegTable legs = values.Legs();
    const DividerTarget target = DividerTarget::FromFeedback(0.8, 3.3);
    const std::vector<DividerResult> dividers = FindDividers(target, legs, legs, {}, 100);
    MonteCarloSettings settings;
    settings.feedback = FeedbackSpread::OfTolerance(1.0);
    for (auto _ : state) {
        for (const DividerResult& divider : dividers) {
            const std::vector<double> outputs
                = SimulateOutputs(target, legs.Parts(divider.top), legs.Parts(divider.bottom), settings);
            benchmark::DoNotOptimize(YieldWithin(outputs, target.Output(), 2.0));
        }
    }
    state.counters["results"] = static_cast<double>(dividers.size());
}
BENCHMARK(BM_DividerMonteCarlo)->Unit(benchmark::kMillisecond);

}  // namespace
