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
};

// The six shapes the main window offers (everything but "Nearest R").
inline constexpr uint32_t kAllWindowShapes = 0x7E;

// Display name of a single shape code; any other value, combinations of bits included, is "Unset".
const char* NetTypeName(int32_t code);

// One candidate network. Indices refer to the value table of the calculation that made it, -1
// where a position is unused.
// `delta` is value - required for one- and two-resistor shapes and required - value for the
// three-resistor shapes; `absDelta` is its magnitude and the sort key.
struct NetResult {
    int32_t type = NetUnset;
    int32_t r1 = -1;
    int32_t r2 = -1;
    int32_t r3 = -1;
    double value = 0.0;
    double delta = 0.0;
    double absDelta = 0.0;
};

}  // namespace zorvik
