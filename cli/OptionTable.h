#pragma once

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <string>

namespace zorvik {

// One row of a command's table of options: how the option is written, what it takes, its help line
// and the member of the command line `Line` it lands in.
template <class Line> struct CommandOption {
    const char* name;
    const char* type;  // nullptr for a flag, which takes nothing and lands as ""
    const char* help;
    std::optional<std::string> Line::*field;
};

// The options as both helps list them, one line each.
template <class Options> std::string OptionsText(const Options& options)
{
    std::string text;
    for (const auto& option : options) {
        std::string line = "  " + std::string(option.name) + (option.type ? std::string(" ") + option.type : "");
        line.resize(std::max<size_t>(line.size() + 1, 28), ' ');
        text += line + option.help + "\n";
    }
    return text;
}

// The options' names for a message, then -h/--help.
template <class Options> std::string AcceptedOptions(const Options& options)
{
    std::string names;
    for (const auto& option : options) names += std::string(option.name) + ", ";
    return names + "-h/--help";
}

// Declares every option of the table to `app`, each landing in its field of `line`; the last of a
// repeated option counts.
template <class Options, class Line> void DeclareOptions(CLI::App& app, const Options& options, Line& line)
{
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    for (const auto& option : options) {
        std::optional<std::string>& field = line.*option.field;
        if (option.type == nullptr) {
            app.add_flag_function(
                option.name, [&field](int64_t) { field = ""; }, option.help);
            continue;
        }
        app.add_option_function<std::string>(
               option.name, [&field](const std::string& value) { field = value; }, option.help)
            ->type_name(option.type);
    }
}

}  // namespace zorvik
