#pragma once

#include <cstdint>

namespace zorvik {

// A 32-bit millisecond counter on the steady clock. It wraps to 0 after 2^32 ms (about 49.7
// days), so elapsed times must be taken with ElapsedTicks, never by comparing two readings.
uint32_t TickCountMs();

// Milliseconds from `start` to `end`, correct across one wrap of the counter (unsigned
// difference modulo 2^32).
uint32_t ElapsedTicks(uint32_t start, uint32_t end);

// Shifts the counter so that it reads `now` at this moment and goes on counting from there.
// Lets tests put the counter just before its wrap.
void SetTickCountForTesting(uint32_t now);

}  // namespace zorvik
