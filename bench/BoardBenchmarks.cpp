#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/boards/Consolidation.h"
#include "engine/values/SeriesTables.h"

using namespace zorvik;

namespace {

constexpr size_t kPositions = 60;

std::vector<double> E96Values(double lowest, double highest)
{
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    std::vector<double> values;
    for (int i = 0; i < e96->size(); ++i) {
        const double value = (*e96)[i].value;
        if (value >= lowest && value <= highest) values.push_back(value);
    }
    return values;
}

// 60 positions, each of its own reference, valued from E96 in 10 ohms to 1 megohm and tolerating
// 1 to 5 %; the same board every run.
Board SixtyPositionBoard()
{
    const std::vector<double> values = E96Values(10.0, 1e6);
    std::mt19937 random(60);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    std::uniform_real_distribution<double> allowance(1.0, 5.0);
    Board board;
    for (size_t i = 0; i < kPositions; ++i) {
        const std::string reference = "R" + std::to_string(i + 1);
        board.rows.push_back(
            {static_cast<int>(i + 2), reference, {reference}, "", values[pick(random)], allowance(random), false});
    }
    return board;
}

// Proven smallest within `seconds`, the target, given as the time limit: past the proof the ties
// take what is left of it.
void ConsolidateBoard60(benchmark::State& state, bool networks, double seconds)
{
    const Board board = SixtyPositionBoard();
    const ConsolidationRequest request{E96Values(0.0, 1e10), networks, seconds};
    Consolidation consolidation;
    for (auto _ : state) {
        consolidation = Consolidate(board, request);
        if (!consolidation.proven) state.SkipWithError("not proven smallest within the time limit");
        benchmark::DoNotOptimize(consolidation);
    }
    state.counters["values_before"] = static_cast<double>(board.ValueCount());
    state.counters["values_after"] = static_cast<double>(consolidation.values.size());
    state.counters["fewest_possible"] = static_cast<double>(consolidation.fewestPossible);
    state.counters["ties_settled"] = consolidation.tiesSettled ? 1.0 : 0.0;
}

void BM_ConsolidateBoard60(benchmark::State& state)
{
    ConsolidateBoard60(state, false, 0.2);
}
BENCHMARK(BM_ConsolidateBoard60)->Unit(benchmark::kMillisecond);

void BM_ConsolidateBoard60WithNetworks(benchmark::State& state)
{
    ConsolidateBoard60(state, true, 2.0);
}
BENCHMARK(BM_ConsolidateBoard60WithNetworks)->Unit(benchmark::kMillisecond);

}  // namespace
