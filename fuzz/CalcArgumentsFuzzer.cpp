// zorvik-calc's whole argument handling, run in-process with captured streams.
// Input: the arguments after the program name, separated by NUL bytes (so an argument may hold
// any other byte, blanks and line breaks included).
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CalcProgram.h"
#include "fuzz/FuzzCheck.h"

using namespace zorvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments{"zorvik-calc"};
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (size == 0) {
        arguments.pop_back();  // no bytes: no arguments at all, rather than one empty one
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);

    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCalcProgram(static_cast<int>(arguments.size()), argv.data(), out, err);

    FuzzCheck(status == 0 || status == 2, "exit status 0 or 2");
    if (status == 2) {
        FuzzCheck(out.str().empty(), "nothing on standard output after bad usage");
        FuzzCheck(err.str().rfind("zorvik-calc: ", 0) == 0, "bad usage is reported on standard error");
    } else {
        FuzzCheck(!out.str().empty(), "a run that succeeds prints its listing, help or version");
    }
    return 0;
}
