/*
 * Maps a shape code to a string literal, so the returned pointer stays valid for the whole run and
 * the caller must not free it.
 */
#include "engine/networks/NetResult.h"

namespace zorvik {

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
    default: return "Unset";
    }
}

}  // namespace zorvik
