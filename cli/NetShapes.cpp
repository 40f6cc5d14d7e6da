#include "cli/NetShapes.h"

#include <array>

#include "cli/TextSplit.h"
#include "cli/UsageError.h"
#include "engine/networks/NetResult.h"
#include "engine/support/PrintableText.h"

namespace zorvik {

namespace {

// A network shape as the command line names it (--nets) and the engine codes it.
struct NetShapeName {
    std::string_view name;  // "series-parallel"
    uint32_t code;  // NetType bit(s); "all" is the or of the main window's six shapes, "four" of
                    // the ten four-resistor shapes
};

// Every name --nets accepts, in the order the help lists them.
constexpr std::array kNames{
    NetShapeName{"nearest", NetNearest},
    NetShapeName{"parallel", NetParallel},
    NetShapeName{"series", NetSeries},
    NetShapeName{"series3", NetSeries3},
    NetShapeName{"parallel3", NetParallel3},
    NetShapeName{"series-parallel", NetSeriesParallel},
    NetShapeName{"parallel-series", NetParallelSeries},
    NetShapeName{"all", kAllTwoAndThreeResistorShapes},
    NetShapeName{"series4", NetSeries4},
    NetShapeName{"parallel4", NetParallel4},
    NetShapeName{"pairs-parallel", NetPairsParallel},
    NetShapeName{"pairs-series", NetPairsSeries},
    NetShapeName{"series3-parallel", NetSeries3Parallel},
    NetShapeName{"parallel3-series", NetParallel3Series},
    NetShapeName{"series-parallel-series", NetSeriesParallelSeries},
    NetShapeName{"parallel-series-parallel", NetParallelSeriesParallel},
    NetShapeName{"series-parallel3", NetSeriesParallel3},
    NetShapeName{"parallel-series3", NetParallelSeries3},
    NetShapeName{"four", kAllFourResistorShapes},
};

std::string AcceptedNames()
{
    std::string names;
    for (const NetShapeName& shape : kNames) {
        names += names.empty() ? "" : ", ";
        names += shape.name;
    }
    return names;
}

}  // namespace

uint32_t ParseNetShapes(std::string_view list, const std::string& argument)
{
    uint32_t mask = 0;
    for (std::string_view item : SplitAtCommas(list)) {
        const NetShapeName* match = nullptr;
        for (const NetShapeName& shape : kNames) {
            if (shape.name == item) match = &shape;
        }
        if (match == nullptr) {
            // An empty item, as in "series,,parallel" or an empty list, gets its own wording
            // because quoting it would show nothing to look for.
            const std::string what = item.empty() ? "empty shape name" : "unknown shape " + Quoted(item);
            throw UsageError(argument, what + "; accepted, separated by commas: " + AcceptedNames());
        }
        // Or-ing lets a shape be named twice: "series,series" gives the same mask as "series".
        mask |= match->code;
    }
    return mask;
}

std::string NetShapesHelp()
{
    std::string help;
    for (const NetShapeName& shape : kNames) {
        // The four-resistor shapes' longer names and formulas get wider columns of their own.
        const bool four = (shape.code & kAllFourResistorShapes) != 0;
        std::string line = "  " + std::string(shape.name);
        line.resize(four ? 28 : 20, ' ');
        if (shape.code == kAllTwoAndThreeResistorShapes) {
            line += "the six shapes of the main window (2, 4, 8, 16, 32, 64)";
        } else if (shape.code == kAllFourResistorShapes) {
            line += "the ten four-resistor shapes above (256 to 131072)";
        } else {
            std::string name(1, '"');
            name += NetTypeName(static_cast<int32_t>(shape.code));
            name += '"';
            name.resize(four ? 27 : 19, ' ');
            line += name + "(code " + std::to_string(shape.code) + ")";
        }
        help += line + "\n";
    }
    return help;
}

}  // namespace zorvik
