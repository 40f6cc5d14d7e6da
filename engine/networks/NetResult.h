#pragma once

#include <cstdint>

namespace zorvik {

// Network shapes; each code is also the shape's bit in a request mask.
enum NetType : int32_t {
    NetUnset = 0,
    NetNearest = 1,  // "Nearest R"
    NetParallel = 2,  // "R1 || R2"
    NetSeries = 4,  // "R1 + R2"
    NetSeries3 = 8,  // "R1 + R2 + R3"
    NetParallel3 = 16,  // "R1 || R2 || R3"
    NetSeriesParallel = 32,  // "(R1 + R2) || R3"
    NetParallelSeries = 64,  // "(R1 || R2) + R3"
    // The four-resistor shapes, asked for apart from the others (FourResistorRequest); bit 0x80
    // is left unused.
    NetSeries4 = 0x100,  // "R1 + R2 + R3 + R4"
    NetParallel4 = 0x200,  // "R1 || R2 || R3 || R4"
    NetPairsParallel = 0x400,  // "(R1 + R2) || (R3 + R4)"
    NetPairsSeries = 0x800,  // "(R1 || R2) + (R3 || R4)"
    NetSeries3Parallel = 0x1000,  // "(R1 + R2 + R3) || R4"
    NetParallel3Series = 0x2000,  // "(R1 || R2 || R3) + R4"
    NetSeriesParallelSeries = 0x4000,  // "((R1 + R2) || R3) + R4"
    NetParallelSeriesParallel = 0x8000,  // "((R1 || R2) + R3) || R4"
    NetSeriesParallel3 = 0x10000,  // "(R1 + R2) || R3 || R4"
    NetParallelSeries3 = 0x20000,  // "(R1 || R2) + R3 + R4"
};

// The six shapes of two and three resistors (everything of fewer than four but "Nearest R").
inline constexpr uint32_t kAllTwoAndThreeResistorShapes = 0x7E;

// The ten four-resistor shapes.
inline constexpr uint32_t kAllFourResistorShapes = 0x3FF00;

// Display name of a single shape code; any other value, combinations of bits included, is "Unset".
const char* NetTypeName(int32_t code);

// One candidate network. Indices refer to the value table of the calculation that made it, -1
// where a position is unused.
// `delta` is value - required for one-, two- and four-resistor shapes and required - value for
// the three-resistor shapes; `absDelta` is its magnitude and the sort key. R4 comes last, so that
// a record of fewer resistors is written as it always was.
struct NetResult {
    int32_t type = NetUnset;
    int32_t r1 = -1;
    int32_t r2 = -1;
    int32_t r3 = -1;
    double value = 0.0;
    double delta = 0.0;
    double absDelta = 0.0;
    int32_t r4 = -1;
};

}  // namespace zorvik
