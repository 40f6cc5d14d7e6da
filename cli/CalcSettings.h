#pragma once

#include <cstddef>
#include <cstdint>

#include "cli/CommandLine.h"

namespace zorvik {

enum class OutputFormat { Table, Csv, Json };

// Everything the command line asks for besides the candidate values.
struct CalcSettings {
    double required = 0.0;  // ohms
    uint32_t mask = 0;      // NetType bits
    size_t limit = 0;       // results to print; 0 prints all
    OutputFormat format = OutputFormat::Table;
    bool timing = false;
};

// Throws UsageError for a rejected REQUIRED, an unknown shape or format, or a bad --limit.
CalcSettings ReadCalcSettings(const CommandLine& line);

}  // namespace zorvik
