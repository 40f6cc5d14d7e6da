#pragma once

#include <string>

namespace CLI {
class App;
}

namespace zorvik {

// CLI11 takes whatever follows an option as its value, so a value can be missing only after the
// last argument. Throws UsageError naming that option and its type ("--limit: needs a value N;
// see zorvik-calc --help"), pointing at `helpCommand` for the rest.
[[noreturn]] void ThrowMissingValue(int argc, const char* const* argv, const CLI::App& app,
                                    const std::string& helpCommand);

}  // namespace zorvik
