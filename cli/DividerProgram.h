#pragma once

#include <ostream>

namespace zorvik {

// zorvik-calc divider: reads the arguments after the word "divider" (argv[0] is that word),
// finds the dividers and writes them to `out`. Returns 0, or the status of --help. Throws
// UsageError for bad usage or input, before anything is written, and std::bad_alloc when memory
// runs out.
int RunDividerCommand(int argc, const char* const* argv, std::ostream& out);

}  // namespace zorvik
