// The stock-list reader on files as large as it takes (1 MiB): it must read or refuse each in
// well under a second, on the window's thread; the line-by-line reader of old took minutes on
// one long line.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/values/StockList.h"

using namespace zorvik;

namespace {

// `text`, then `piece` as often as a stock file of at most kLargestStockFile bytes holds it.
std::string WholeFileOf(const std::string& piece, std::string text = {})
{
    while (text.size() + piece.size() <= kLargestStockFile) text += piece;
    return text;
}

void ReadWholeFile(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ReadStockListText(text));
        } catch (const StockListError& error) {
            benchmark::DoNotOptimize(error.Line());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// One line of values parted by blanks: every blank a place a tolerance could begin. Refused.
void BM_StockListOneLongLine(benchmark::State& state)
{
    ReadWholeFile(state, WholeFileOf("1 "));
}
BENCHMARK(BM_StockListOneLongLine)->Unit(benchmark::kMillisecond);

// A hand-made list, one value and tolerance a line.
void BM_StockListValueLines(benchmark::State& state)
{
    ReadWholeFile(state, WholeFileOf("4k7 1%\n"));
}
BENCHMARK(BM_StockListValueLines)->Unit(benchmark::kMillisecond);

// A distributor's CSV: quoted cells, values with units, many columns read past.
void BM_StockListDistributorCsv(benchmark::State& state)
{
    const std::string header = "DK Part #,Mfr,Description,Stock,Package,Resistance,Tolerance,Power (Watts)\n";
    const std::string row = "311-4.70KHRCT-ND,YAGEO,\"RES 4.7K OHM 1% 1/10W 0603\",100000,0603 (1608 Metric),"
                            "4.7 kOhms,\xC2\xB1"
                            "1%,\"0.1W, 1/10W\"\n";
    ReadWholeFile(state, WholeFileOf(row, header));
}
BENCHMARK(BM_StockListDistributorCsv)->Unit(benchmark::kMillisecond);

}  // namespace
