#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace zorvik {

// CLI11 takes whatever follows an option as its value, so a value can be missing only after the
// last argument. Throws UsageError naming that option and its type ("--limit: needs a value N;
// see zorvik-calc --help"), pointing at `helpCommand` for the rest.
[[noreturn]] void ThrowMissingValue(int argc, const char* const* argv, const CLI::App& app,
                                    const std::string& helpCommand);

// Throws UsageError for what CLI11 rejected in the arguments of `command` (such as
// "zorvik-calc divider"): arguments not expected (naming `accepted`), a required argument missing
// (naming it), a value missing, and anything else pointing at the command's help.
[[noreturn]] void ThrowAsUsageError(const CLI::ParseError& error, int argc, const char* const* argv,
                                    const CLI::App& app, const std::string& command, const std::string& accepted);

// Reads `argv` into what `app` declares. Returns the exit status when that was the whole run
// (--help or --version, printed to `out`), std::nullopt when the arguments are read; what CLI11
// rejects goes to `refuse`, which throws the UsageError that tells the user.
[[nodiscard]] std::optional<int> ParseArguments(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                                const std::function<void(const CLI::ParseError&)>& refuse);

}  // namespace zorvik
