#include "cli/OptionErrors.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include "cli/UsageError.h"
#include "engine/PrintableText.h"

namespace zorvik {

void ThrowMissingValue(int argc, const char* const* argv, const CLI::App& app, const std::string& helpCommand)
{
    const std::string_view last = argc > 1 ? argv[argc - 1] : "";
    const std::string_view option = last.substr(0, last.find('='));
    const CLI::Option* declared = app.get_option_no_throw(std::string(option));
    const std::string what = declared == nullptr ? "" : " " + declared->get_type_name();
    throw UsageError(Printable(option), "needs a value" + what + "; see " + helpCommand);
}

}  // namespace zorvik
