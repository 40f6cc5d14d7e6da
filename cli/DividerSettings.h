#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/CalcSettings.h"
#include "cli/DividerCommandLine.h"
#include "engine/DividerMonteCarlo.h"
#include "engine/DividerSearch.h"
#include "engine/DividerTarget.h"

namespace zorvik {

// Everything zorvik-calc divider asks for besides the values of the legs.
struct DividerSettings {
    DividerTarget target;
    std::string top{};  // SEL of the top leg
    std::string bottom{};  // SEL of the bottom leg
    bool pairs = false;  // two resistors a leg allowed
    DividerLimits limits{};
    double referenceTolerance = 0.0;  // percent
    std::optional<YieldRequest> yield{};
    size_t limit = 1000;  // dividers to print; 0 prints all
    OutputFormat format = OutputFormat::Table;
};

// Most builds --mc takes: a thousand times the default, still about a second a divider.
inline constexpr long long kMostBuilds = 10000000;

// Throws UsageError, naming the first argument at fault, for a target that is missing, given
// twice over, unreadable or impossible (0 < k < 1 fails); for a bad --legs, --total, --current
// (also without a voltage), --vref-tolerance (also without --vref), --mc, --within or --seed,
// each of the last three also without the others it needs; and for a bad --limit or --format.
DividerSettings ReadDividerSettings(const DividerCommandLine& line);

}  // namespace zorvik
