#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace zorvik {

// The word after zorvik-calc that starts the divider command.
inline constexpr const char* kDividerCommand = "divider";

// The arguments of zorvik-calc divider as typed, empty where not given; DividerSettings gives
// them meaning and their defaults.
struct DividerCommandLine {
    std::optional<std::string> ratio;
    std::optional<std::string> vin;
    std::optional<std::string> vout;
    std::optional<std::string> vref;
    std::optional<std::string> top;
    std::optional<std::string> bottom;
    std::optional<std::string> legs;
    std::optional<std::string> total;
    std::optional<std::string> current;
    std::optional<std::string> allDecades;  // a flag: "" when given
    std::optional<std::string> vrefTolerance;
    std::optional<std::string> vrefRange;
    std::optional<std::string> fbCurrent;
    std::optional<std::string> parallel;
    std::optional<std::string> mc;
    std::optional<std::string> within;
    std::optional<std::string> seed;
    std::optional<std::string> limit;
    std::optional<std::string> format;
};

// The outcome of reading the arguments: either the arguments, or the exit status of a run that
// has already done its whole job (--help printed to `out`).
struct DividerCommandLineReading {
    std::optional<DividerCommandLine> arguments;
    int exitStatus = 0;
};

// Reads the arguments after the word "divider" (argv[0] is that word) with CLI11. Throws
// UsageError for anything CLI11 rejects.
DividerCommandLineReading ReadDividerCommandLine(int argc, const char* const* argv, std::ostream& out);

// The usage line and the options of the divider command, one line each, as both helps show them.
std::string DividerOptionsHelp();

}  // namespace zorvik
