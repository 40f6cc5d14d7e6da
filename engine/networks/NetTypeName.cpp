/*
 * Turns a network type code into the formula shown for it, with brackets marking the joins made
 * first.
 */
#include "engine/networks/NetResult.h"

namespace zorvik {

// The text is a string literal, so it outlives every caller and must not be freed or changed.
const char* NetTypeName(int32_t code)
{
    switch (code) {
    case NetNearest: return "Nearest R";
    case NetParallel: return "R1 || R2";
    case NetSeries: return "R1 + R2";
    case NetSeries3: return "R1 + R2 + R3";
    case NetParallel3: return "R1 || R2 || R3";
    case NetSeriesParallel: return "(R1 + R2) || R3";
    case NetParallelSeries: return "(R1 || R2) + R3";
    case NetSeries4: return "R1 + R2 + R3 + R4";
    case NetParallel4: return "R1 || R2 || R3 || R4";
    case NetPairsParallel: return "(R1 + R2) || (R3 + R4)";
    case NetPairsSeries: return "(R1 || R2) + (R3 || R4)";
    case NetSeries3Parallel: return "(R1 + R2 + R3) || R4";
    case NetParallel3Series: return "(R1 || R2 || R3) + R4";
    case NetSeriesParallelSeries: return "((R1 + R2) || R3) + R4";
    case NetParallelSeriesParallel: return "((R1 || R2) + R3) || R4";
    case NetSeriesParallel3: return "(R1 + R2) || R3 || R4";
    case NetParallelSeries3: return "(R1 || R2) + R3 + R4";
    // Any code without a case of its own ends here, so the result is never null.
    default: return "Unset";
    }
}

}  // namespace zorvik
