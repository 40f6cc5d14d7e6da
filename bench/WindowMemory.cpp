// Memory of the main window's calculations, with the engine driven as the window drives it: the
// checked values of each position into PositionCandidates, which picks the table, then Reset and
// Calculate on a worker thread while the results of the previous run stay listed until then.
// Prints the peak resident set of an E192 calculation of all six shapes with every value in all
// three positions, and the resident set after a following E24 calculation.
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "bench/NullStream.h"
#include "engine/NetResult.h"
#include "engine/ResistorCalculator.h"
#include "engine/SeriesTables.h"
#include "listing/PositionCandidates.h"

using namespace zorvik;

namespace {

// Every value `series` offers, with its tolerance: what ticking a whole tree gives a position.
PositionValues AllValuesOf(SeriesKind series)
{
    const std::shared_ptr<const ValueTable> table = SeriesTable(series);
    PositionValues values;
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
        for (int index : OfferedIndices(series, decade)) {
            values.push_back(TableValue{(*table)[index].value, table->Tolerance(index)});
        }
    }
    return values;
}

// A figure of /proc/self/status ("VmHWM" the peak, "VmRSS" the current resident set) in KiB.
long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

class WindowEngine {
public:
    WindowEngine() { calculator_.SetTimingStream(sink_); }

    // The window's Calculate with every value of `series` ticked in all three positions.
    size_t Calculate(SeriesKind series, double required)
    {
        const PositionValues values = AllValuesOf(series);
        auto candidates = std::make_unique<PositionCandidates>(
            std::array<PositionValues, PositionCandidates::kPositions>{values, values, values});
        calculator_.SetValueTable(candidates->Table());
        calculator_.r1Candidates = candidates->List(0);
        calculator_.r2Candidates = candidates->List(1);
        calculator_.r3Candidates = candidates->List(2);
        candidates_ = std::move(candidates);
        std::thread worker([this, required] {
            calculator_.Reset();
            calculator_.Calculate(kAllWindowShapes, required);
        });
        worker.join();
        return calculator_.Results().size();
    }

private:
    NullStream sink_;
    ResistorCalculator calculator_;
    std::unique_ptr<PositionCandidates> candidates_;
};

}  // namespace

int main()
{
    WindowEngine window;
    const size_t e192Results = window.Calculate(SeriesKind::E192, 4990);
    std::printf("E192, all six shapes, 4K99: %zu results, peak resident set %ld KiB (%.0f MB)\n", e192Results,
                StatusKb("VmHWM"), StatusKb("VmHWM") * 1024 / 1e6);
    const size_t e24Results = window.Calculate(SeriesKind::E24, 4990);
    std::printf("then E24, all six shapes, 4K99: %zu results, resident set %ld KiB (%.0f MB)\n", e24Results,
                StatusKb("VmRSS"), StatusKb("VmRSS") * 1024 / 1e6);
    return 0;
}
