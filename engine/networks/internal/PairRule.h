#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/networks/PairTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// Which R1 and R2 candidates the pair searches join, for the two-resistor shapes and for the
// pairs of the three-resistor ones. R1 candidate a and R2 candidate b (table indices) form a pair
// when a >= b, and also when a < b unless the lists form those two values the other way round
// anyway, that is unless b is an R1 candidate and a an R2 candidate. So lists that are the same
// pair each two values once, the larger as R1, while different lists lose no two values they
// allow. A pair shows a as R1 and b as R2, so that each resistor keeps its own position (and the
// tolerance that position gives it); its value is the table's value of the two.
class PairRule {
public:
    // `tableSize`: number of values of the table the lists are drawn from. Inline, so that the
    // loops over the table keep the rule in registers.
    PairRule(const CandidateList& r1, const CandidateList& r2, int tableSize)
        : positions_(static_cast<size_t>(tableSize), 0)
    {
        for (const BaseValue& entry : r1) {
            positions_[static_cast<size_t>(entry.index)] |= kInR1;
        }
        for (const BaseValue& entry : r2) {
            positions_[static_cast<size_t>(entry.index)] |= kInR2;
        }
        maySwap_ = std::any_of(positions_.begin(), positions_.end(),
                               [](uint8_t lists) { return lists == kInR1 || lists == kInR2; });
    }

    // The pair of R1 candidate `a` and R2 candidate `b` with its value from `table`; none when
    // the rule does not form it.
    std::optional<PairCandidate> Form(int32_t a, int32_t b, const PairTable& table) const;

    // Whether the lists form the table pair `pair` (r1 >= r2) as it stands: its r1 is an R1
    // candidate and its r2 an R2 candidate. Inline, as is FormsSwapped: both are asked of every
    // pair of the table.
    bool FormsAsItStands(const PairCandidate& pair) const
    {
        return (positions_[static_cast<size_t>(pair.r1)] & kInR1) && (positions_[static_cast<size_t>(pair.r2)] & kInR2);
    }

    // Whether the lists form the table pair `pair` (r1 >= r2) the other way round only: its r2
    // is an R1 candidate and its r1 an R2 candidate, but not as it stands.
    bool FormsSwapped(const PairCandidate& pair) const
    {
        return (positions_[static_cast<size_t>(pair.r2)] & kInR1) && (positions_[static_cast<size_t>(pair.r1)] & kInR2)
            && !FormsAsItStands(pair);
    }

    // False when both lists hold the same values (as with "= R1"): then no pair is ever formed
    // the other way round, and a loop over the table need not ask FormsSwapped.
    bool MaySwap() const { return maySwap_; }

private:
    static constexpr uint8_t kInR1 = 1;
    static constexpr uint8_t kInR2 = 2;

    // positions_[i]: kInR1 and kInR2 or-ed for the lists that hold table index i.
    std::vector<uint8_t> positions_;
    bool maySwap_ = false;  // a value is in one list only
};

}  // namespace zorvik
