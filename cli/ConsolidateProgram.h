#pragma once

#include <ostream>

namespace zorvik {

// zorvik-calc consolidate: reads the arguments after the word "consolidate" (argv[0] is that
// word) and the board, consolidates its values and writes the outcome to `out`. Returns 0, the
// status of --help, or 1 when a position no candidate serves, after one line on `err` for each
// such row naming it and its nearest candidate. Throws UsageError for bad usage or input (a
// board that does not read names its line), before anything is written.
int RunConsolidateCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace zorvik
