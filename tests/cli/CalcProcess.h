#pragma once

#include <string>
#include <vector>

namespace zorvik {

// What one run of the built zorvik-calc left behind.
struct CalcRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// An environment variable for the child, "NAME=value".
using EnvSetting = std::string;

// Where the child's standard output goes.
enum class OutputSink {
    Captured,  // a pipe read into CalcRun::out
    FullDevice,  // /dev/full: every write fails with ENOSPC, as on a full disk
    ClosedPipe,  // a pipe nobody reads: every write raises SIGPIPE, or fails with EPIPE
};

// Runs zorvik-calc with `arguments` and waits for it. The child gets this process's
// environment with LC_ALL=C, so that the user's settings on the test machine do not matter,
// then `environment` on top, and the default action of SIGPIPE, whatever this process does.
CalcRun RunCalc(const std::vector<std::string>& arguments, const std::vector<EnvSetting>& environment = {},
                OutputSink sink = OutputSink::Captured);

// The lines of a text, each without its line break; a final line break ends the last line.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace zorvik
