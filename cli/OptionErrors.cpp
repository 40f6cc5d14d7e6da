/*
 * Turns what CLI11 throws during a parse into an exit status or a UsageError. ParseArguments hands
 * each rejection to its callback; ThrowAsUsageError picks the message by the exception's type and
 * leaves a missing value to ThrowMissingValue.
 */
#include "cli/OptionErrors.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include "cli/UsageError.h"
#include "engine/support/PrintableText.h"

namespace zorvik {

void ThrowMissingValue(int argc, const char* const* argv, const CLI::App& app, const std::string& helpCommand)
{
    const std::string_view last = argc > 1 ? argv[argc - 1] : "";
    // Cuts "--limit=" to "--limit"; without '=' find gives npos and the whole argument stays.
    const std::string_view option = last.substr(0, last.find('='));
    // Null when the last argument is no declared option; the message then leaves out the type.
    const CLI::Option* declared = app.get_option_no_throw(std::string(option));
    const std::string what = declared == nullptr ? "" : " " + declared->get_type_name();
    throw UsageError(Printable(option), "needs a value" + what + "; see " + helpCommand);
}

void ThrowAsUsageError(const CLI::ParseError& error, int argc, const char* const* argv, const CLI::App& app,
                       const std::string& command, const std::string& accepted)
{
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        std::string extras;
        for (const std::string& extra : app.remaining()) extras += (extras.empty() ? "" : " ") + Printable(extra);
        throw UsageError(extras, "not expected; accepted: " + accepted);
    }
    if (const auto* required = dynamic_cast<const CLI::RequiredError*>(&error)) {
        throw UsageError(std::string(required->what()) + "; see " + command + " --help");
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        ThrowMissingValue(argc, argv, app, command + " --help");
    }
    throw UsageError("the arguments", "cannot be read; see " + command + " --help");
}

std::optional<int> ParseArguments(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                  const std::function<void(const CLI::ParseError&)>& refuse)
{
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Success derives from ParseError, so this handler must come first, or --help would be
        // refused as an error.
        return app.exit(done, out, out);
    } catch (const CLI::ParseError& error) {
        // Has to throw: returning would reach the nullopt below, which means the arguments were
        // read.
        refuse(error);
    }
    return std::nullopt;
}

}  // namespace zorvik
