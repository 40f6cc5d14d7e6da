#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace zorvik {

// The word after zorvik-calc that starts the board consolidation command.
inline constexpr const char* kConsolidateCommand = "consolidate";

// The arguments of zorvik-calc consolidate as typed, empty where not given.
struct ConsolidateCommandLine {
    std::string board;  // the parts list's path
    std::optional<std::string> values;
    std::optional<std::string> allow;
    std::optional<std::string> networks;  // a flag: "" when given
    std::optional<std::string> timeLimit;
    std::optional<std::string> format;
    std::optional<std::string> writeParts;  // where the parts list goes with its new values
    std::optional<std::string> writeChanges;  // where the list of changed positions goes
    std::optional<std::string> sweep;  // a flag: "" when given
};

// Either the arguments, or the exit status of a run that has already done its whole job (--help
// printed to `out`).
struct ConsolidateCommandLineReading {
    std::optional<ConsolidateCommandLine> arguments;
    int exitStatus = 0;
};

// Reads the arguments after the word "consolidate" (argv[0] is that word) with CLI11. Throws
// UsageError for anything CLI11 rejects.
ConsolidateCommandLineReading ReadConsolidateCommandLine(int argc, const char* const* argv, std::ostream& out);

// The usage line and the options of the consolidate command, one line each, as both helps show
// them.
std::string ConsolidateOptionsHelp();

}  // namespace zorvik
