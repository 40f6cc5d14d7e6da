#pragma once

#include <cstdint>

namespace zorvik {

// How one or two resistors make one part of a circuit, a divider's leg or a board's position:
// one alone, or two in series or in parallel.
enum class Combination : uint8_t { kSingle, kSeries, kParallel };

// "single", "series" or "parallel", as the listings write it.
[[nodiscard]] constexpr const char* CombinationName(Combination combination)
{
    switch (combination) {
    case Combination::kSingle: return "single";
    case Combination::kSeries: return "series";
    case Combination::kParallel: break;
    }
    return "parallel";
}

}  // namespace zorvik
