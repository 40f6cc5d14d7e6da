#include "engine/networks/internal/PairRule.h"

#include <algorithm>

namespace zorvik {

std::optional<PairCandidate> PairRule::Form(int32_t a, int32_t b, const PairTable& table) const
{
    // a below b is left to b and a when the lists hold them that way round.
    if (a < b && (positions_[static_cast<size_t>(b)] & kInR1) && (positions_[static_cast<size_t>(a)] & kInR2)) {
        return std::nullopt;
    }
    // The table holds each two values once, the larger first.
    const std::optional<NetResult> pair = table.Find(MakePairKey(std::max(a, b), std::min(a, b)));
    if (!pair) {
        return std::nullopt;
    }
    return PairCandidate{pair->value, static_cast<int16_t>(a), static_cast<int16_t>(b)};
}

}  // namespace zorvik
