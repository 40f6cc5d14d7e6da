#include "platform/TickCount.h"

#include <atomic>
#include <chrono>

namespace zorvik {

namespace {
std::atomic<uint32_t> testOffset{0};

uint32_t SteadyMilliseconds()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // Truncation to 32 bits is the wrap the counter is defined to have.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}
}  // namespace

uint32_t TickCountMs()
{
    return SteadyMilliseconds() + testOffset.load(std::memory_order_relaxed);
}

uint32_t ElapsedTicks(uint32_t start, uint32_t end)
{
    return end - start;
}

void SetTickCountForTesting(uint32_t now)
{
    testOffset.store(now - SteadyMilliseconds(), std::memory_order_relaxed);
}

}  // namespace zorvik
