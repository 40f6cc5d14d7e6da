#include <benchmark/benchmark.h>

#include <ostream>

#include "engine/networks/ResistorCalculator.h"
#include "listing/NetworkListing.h"

using namespace zorvik;

namespace {

// Every network of the six shapes for 4k7 from all E24 values (the calculator's own table), as `zorvik-calc 4k7 --limit
// 0` writes them: the largest listing a user asks for in one run.
class FullListing {
public:
    FullListing()
        : labels_(calculator_.Values())
        , tolerances_(calculator_.Values())
    {
        calculator_.SetTimingStream(discard_);
        for (int i = 0; i < calculator_.Values().size(); ++i)
            calculator_.r1Candidates.push_back(calculator_.Values()[i]);
        calculator_.r2Candidates = calculator_.r1Candidates;
        calculator_.r3Candidates = calculator_.r1Candidates;
        calculator_.Calculate(kAllTwoAndThreeResistorShapes, 4700);
    }

    ResultListing Listing() const
    {
        const ResultSet& results = calculator_.Results();
        return ResultListing{results, labels_, tolerances_, 4700, kAllTwoAndThreeResistorShapes, results.size()};
    }

private:
    std::ostream discard_{nullptr};
    ResistorCalculator calculator_;
    ResistorLabels labels_;
    ResistorTolerances tolerances_;
};

// The text is formatted in full and handed to a stream without a buffer, so that only the
// formatting is measured.
template <void (*Write)(const ResultListing&, std::ostream&)> void BM_WriteNetworks(benchmark::State& state)
{
    const FullListing full;
    const ResultListing listing = full.Listing();
    std::ostream sink(nullptr);
    for (auto _ : state) {
        sink.clear();
        Write(listing, sink);
    }
    state.counters["results"] = static_cast<double>(listing.count);
}
BENCHMARK(BM_WriteNetworks<WriteNetworkCsv>)->Name("BM_WriteNetworkCsv")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNetworks<WriteNetworkTable>)->Name("BM_WriteNetworkTable")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNetworks<WriteNetworkJson>)->Name("BM_WriteNetworkJson")->Unit(benchmark::kMillisecond);

}  // namespace
