#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/CommandLine.h"
#include "engine/networks/NetResult.h"

namespace zorvik {

enum class OutputFormat { Table, Csv, Json };

// Everything the command line asks for besides the candidate values.
struct CalcSettings {
    double required = 0.0;  // ohms
    uint32_t mask = 0;  // NetType bits, the four-resistor shapes' included
    // Results to print, 0 for all; with a four-resistor shape also the number of its networks to
    // find, 1 to FourResistorRequest::kMostNetworks.
    size_t limit = 0;
    OutputFormat format = OutputFormat::Table;
    bool timing = false;

    bool FourResistors() const { return (mask & kAllFourResistorShapes) != 0; }
};

// --limit: a whole number of results, 0 for all. Throws UsageError naming --limit for any other text.
size_t ReadLimit(const std::string& text);

// --format: table, csv or json. Throws UsageError naming --format for any other text.
OutputFormat ReadFormat(const std::string& text);

// Throws UsageError for a rejected REQUIRED, an unknown shape or format, or a bad --limit (0
// and more than FourResistorRequest::kMostNetworks included, with a four-resistor shape).
CalcSettings ReadCalcSettings(const CommandLine& line);

}  // namespace zorvik
