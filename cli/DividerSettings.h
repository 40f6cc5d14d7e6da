#pragma once

#include <cstddef>
#include <string>

#include "cli/CalcSettings.h"
#include "cli/DividerCommandLine.h"
#include "engine/dividers/DividerRequest.h"

namespace zorvik {

// Everything zorvik-calc divider asks for besides the values of the legs.
struct DividerSettings {
    DividerRequest request;
    std::string top{};  // SEL of the top leg
    std::string bottom{};  // SEL of the bottom leg
    bool pairs = false;  // two resistors a leg allowed
    size_t limit = 1000;  // dividers to print; 0 prints all
    OutputFormat format = OutputFormat::Table;
};

// Throws UsageError, naming the first argument at fault, for what ReadDividerRequest refuses, a
// bound without its dots, and a bad --legs, --limit or --format.
DividerSettings ReadDividerSettings(const DividerCommandLine& line);

// `error` as the UsageError of the option that gives its field.
[[noreturn]] void ThrowAsUsageError(const DividerRequestError& error);

}  // namespace zorvik
