#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace zorvik {

// The arguments of zorvik-calc as typed; CalcSettings and CandidateSelection give them meaning.
struct CommandLine {
    std::string required;
    std::string nets = "all";
    std::string r1 = "e24";
    std::string r2 = "r1";
    std::string r3 = "r1";
    std::string r4 = "r1";
    std::string limit = "1000";
    std::string format = "table";
    bool timing = false;
};

// The outcome of reading argv: either the arguments, or the exit status of a run that has
// already done its whole job (--help or --version printed to `out`).
struct CommandLineReading {
    std::optional<CommandLine> arguments;
    int exitStatus = 0;
};

// Reads argv with CLI11. Throws UsageError for anything CLI11 rejects, so that every usage
// error leaves the program the same way.
CommandLineReading ReadCommandLine(int argc, const char* const* argv, std::ostream& out);

}  // namespace zorvik
