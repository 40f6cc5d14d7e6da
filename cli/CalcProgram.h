#pragma once

#include <ostream>

namespace zorvik {

// The whole of zorvik-calc: reads the arguments, calculates, writes the results to `out`.
// Returns the exit status: 0 on success (also when no network matches), 1 when memory runs
// out or `out` fails a write (also of --help or --version), 2 for bad usage or input. Errors are
// one line on `err`; bad usage and input leave `out` untouched.
int RunCalcProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace zorvik
