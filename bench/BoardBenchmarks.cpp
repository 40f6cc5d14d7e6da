#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/boards/BoardSweep.h"
#include "engine/boards/Consolidation.h"
#include "engine/values/SeriesTables.h"

using namespace zorvik;

namespace {

constexpr size_t kPositions = 60;

// Both bounds are inclusive, and the values keep the order of the table.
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

// `positions` positions, each of its own reference, valued from E96 in 10 ohms to 1 megohm and
// tolerating 1 to 5 %; the same board every run.
Board RandomBoard(size_t positions)
{
    const std::vector<double> values = E96Values(10.0, 1e6);
    std::mt19937 random(60);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    std::uniform_real_distribution<double> allowance(1.0, 5.0);
    Board board;
    for (size_t i = 0; i < positions; ++i) {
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
    const Board board = RandomBoard(kPositions);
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

// A board as schematic tools export it: `lines` grouped rows of E24 values from 10 ohms to 1
// megohm, `positions` positions among them, in two packages, at the reader's default allowance
// of 1 %; the same board every run.
Board ExportLikeBoard(size_t lines, size_t positions)
{
    const std::shared_ptr<const ValueTable> e24 = SeriesTable(SeriesKind::E24);
    std::vector<double> values;
    for (int i = 0; i < e24->size(); ++i) {
        if ((*e24)[i].value >= 10.0 && (*e24)[i].value <= 1e6) values.push_back((*e24)[i].value);
    }
    std::mt19937 random(120);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    Board board;
    size_t reference = 1;
    for (size_t line = 0; line < lines; ++line) {
        BoardRow row;
        row.line = static_cast<int>(line + 2);
        const size_t count = positions / lines + (line < positions % lines ? 1 : 0);
        for (size_t p = 0; p < count; ++p) row.positions.push_back("R" + std::to_string(reference++));
        row.references = row.positions.front() + "-" + row.positions.back();
        row.ohms = values[pick(random)];
        row.package = line % 3 == 0 ? "0603" : "0402";
        row.tolerancePercent = line % 4 == 0 ? 5.0 : 1.0;
        board.rows.push_back(row);
    }
    return board;
}

// 120 positions in 25 lines with networks, proven within 1 s, the target, given as the limit.
void BM_ConsolidateExportBoardWithNetworks(benchmark::State& state)
{
    const Board board = ExportLikeBoard(25, 120);
    const ConsolidationRequest request{DefaultCandidates(board), true, 1.0};
    Consolidation consolidation;
    for (auto _ : state) {
        consolidation = Consolidate(board, request);
        if (!consolidation.proven) state.SkipWithError("not proven smallest within 1 s");
        benchmark::DoNotOptimize(consolidation);
    }
    state.counters["lines_before"] = static_cast<double>(board.LineCount());
    state.counters["lines_after"] = static_cast<double>(consolidation.linesAfter);
    state.counters["ties_settled"] = consolidation.tiesSettled ? 1.0 : 0.0;
}
BENCHMARK(BM_ConsolidateExportBoardWithNetworks)->Unit(benchmark::kMillisecond);

// --sweep of 100 positions in 25 lines without networks: six consolidations, 2 s the target.
void BM_SweepExportBoard100(benchmark::State& state)
{
    const Board board = ExportLikeBoard(25, 100);
    const ConsolidationRequest request{DefaultCandidates(board), false, 2.0};
    BoardSweep sweep;
    for (auto _ : state) {
        sweep = SweepBoard(board, request, {});
        for (const BoardSweepPoint& point : sweep.points) {
            if (!point.consolidation || !point.consolidation->proven)
                state.SkipWithError("a point not proven smallest");
        }
        benchmark::DoNotOptimize(sweep);
    }
    state.counters["lines_at_0"] = static_cast<double>(sweep.points.front().consolidation->linesAfter);
    state.counters["lines_at_20"] = static_cast<double>(sweep.points.back().consolidation->linesAfter);
}
BENCHMARK(BM_SweepExportBoard100)->Unit(benchmark::kMillisecond);

// 20,000 positions in 20 rows of a thousand each, E6 candidates, networks, a time limit of 2 s:
// the network counter weighs each row's positions as one sum instead of a literal each.
void BM_ConsolidateGroupedBoard20000WithNetworks(benchmark::State& state)
{
    Board board = ExportLikeBoard(20, 20000);
    for (BoardRow& row : board.rows) row.package.clear();
    const std::shared_ptr<const ValueTable> e6 = SeriesTable(SeriesKind::E6);
    std::vector<double> candidates;
    for (int i = 0; i < e6->size(); ++i) candidates.push_back((*e6)[i].value);
    const ConsolidationRequest request{candidates, true, 2.0};
    Consolidation consolidation;
    for (auto _ : state) {
        consolidation = Consolidate(board, request);
        benchmark::DoNotOptimize(consolidation);
    }
    state.counters["lines_after"] = static_cast<double>(consolidation.linesAfter);
    state.counters["proven"] = consolidation.proven ? 1.0 : 0.0;
    state.counters["ties_settled"] = consolidation.tiesSettled ? 1.0 : 0.0;
}
BENCHMARK(BM_ConsolidateGroupedBoard20000WithNetworks)->Unit(benchmark::kMillisecond);

// The process's peak resident memory in megabytes since the last ResetPeakMemory.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A large board with networks and the default candidates under a time limit of 1 s, as the user
// waits for it: the wall time (the time limit included), how far past the limit it returned, and
// the peak memory.
void ConsolidateLargeBoard(benchmark::State& state, size_t positions)
{
    const Board board = RandomBoard(positions);
    constexpr double kLimit = 1.0;
    const ConsolidationRequest request{DefaultCandidates(board), true, kLimit};
    Consolidation consolidation;
    double overrun = 0.0;
    ResetPeakMemory();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        consolidation = Consolidate(board, request);
        overrun = std::max(overrun, MillisecondsSince(start) - kLimit * 1000.0);
        benchmark::DoNotOptimize(consolidation);
    }
    state.counters["overrun_ms"] = overrun;
    state.counters["peak_mb"] = PeakMegabytes();
    state.counters["values_after"] = static_cast<double>(consolidation.values.size());
    state.counters["fewest_possible"] = static_cast<double>(consolidation.fewestPossible);
    state.counters["proven"] = consolidation.proven ? 1.0 : 0.0;
}

void BM_ConsolidateBoard2000WithNetworks(benchmark::State& state)
{
    ConsolidateLargeBoard(state, 2000);
}
BENCHMARK(BM_ConsolidateBoard2000WithNetworks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConsolidateBoard20000WithNetworks(benchmark::State& state)
{
    ConsolidateLargeBoard(state, 20000);
}
BENCHMARK(BM_ConsolidateBoard20000WithNetworks)->Unit(benchmark::kMillisecond)->Iterations(3);

// Cancel 0.2 s into a consolidation of a large board with networks and a long time limit: how long
// after the request the consolidation returned.
void CancelLargeBoard(benchmark::State& state, size_t positions)
{
    const Board board = RandomBoard(positions);
    const ConsolidationRequest request{DefaultCandidates(board), true, 60.0};
    double latest = 0.0;
    for (auto _ : state) {
        std::stop_source stop;
        Clock::time_point requested;
        std::jthread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            requested = Clock::now();
            stop.request_stop();
        });
        try {
            benchmark::DoNotOptimize(Consolidate(board, request, stop.get_token()));
        } catch (const ConsolidationCancelled&) {
        }
        canceller.join();
        latest = std::max(latest, MillisecondsSince(requested));
    }
    state.counters["after_cancel_ms"] = latest;
}

void BM_CancelBoard2000WithNetworks(benchmark::State& state)
{
    CancelLargeBoard(state, 2000);
}
BENCHMARK(BM_CancelBoard2000WithNetworks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CancelBoard20000WithNetworks(benchmark::State& state)
{
    CancelLargeBoard(state, 20000);
}
BENCHMARK(BM_CancelBoard20000WithNetworks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
