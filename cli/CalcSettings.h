#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/CommandLine.h"

namespace zorvik {

enum class OutputFormat { Table, Csv, Json };

// Everything the command line asks for besides the candidate values.
struct CalcSettings {
    double required = 0.0;  // ohms
    uint32_t mask = 0;  // NetType bits
    size_t limit = 0;  // results to print; 0 prints all
    OutputFormat format = OutputFormat::Table;
    bool timing = false;
};

// --limit: a whole number of results, 0 for all. Throws UsageError naming --limit for any other text.
size_t ReadLimit(const std::string& text);

// --format: table, csv or json. Throws UsageError naming --format for any other text.
OutputFormat ReadFormat(const std::string& text);

// Throws UsageError for a rejected REQUIRED, an unknown shape or format, or a bad --limit.
CalcSettings ReadCalcSettings(const CommandLine& line);

}  // namespace zorvik
