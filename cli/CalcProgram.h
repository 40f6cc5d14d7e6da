#pragma once

#include <ostream>

// The whole of zorvik-calc: reads the arguments, calculates, writes the results to `out`.
// Returns the exit status: 0 on success (also when no network matches), 1 when memory runs
// out, 2 for bad usage or input. Errors are one line on `err`; they leave `out` untouched.
int RunCalcProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
