#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include "NetShapes.h"
#include "PrintableText.h"
#include "UsageError.h"

namespace {

const char* const kProgram = "zorvik-calc";

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string Footer() {
    return "Shapes for --nets (comma-separated):\n" + NetShapesHelp() +
           "\nSEL is SERIES[:MIN..MAX] with SERIES e24, e12 or e6, the values that series offers from\n"
           "1 ohm to 1G whose value lies between MIN and MAX (either may be left out: e12:1k..,\n"
           "e6:..100k), or a comma-separated list of standard values (4k7,10k,1M).\n";
}

void DeclareArguments(CLI::App& app, CommandLine& line) {
    app.add_option("REQUIRED", line.required,
                   "the required resistance in ohms, such as 4k7, 4.7k, 4700, 2M2\n"
                   "(the full stop, or your own decimal separator)")
        ->type_name("");
    app.add_option("-n,--nets", line.nets, "comma-separated shapes, default all (listed below)")
        ->type_name("LIST");
    app.add_option("--r1", line.r1, "values R1 may use; default e24 (all 217 values)")->type_name("SEL");
    app.add_option("--r2", line.r2, "values R2 may use; default r1: exactly R1's list")->type_name("SEL|r1");
    app.add_option("--r3", line.r3, "values R3 may use; default r1")->type_name("SEL|r1");
    app.add_option("--limit", line.limit, "print the first N results, default 1000; 0 prints all")
        ->type_name("N");
    app.add_option("--format", line.format, "table (default; aligned columns), csv or json")->type_name("F");
    app.add_flag("--timing", line.timing, "write the engine's timing lines to standard error")
        ->disable_flag_override();
    app.set_version_flag("--version", std::string(kProgram) + " " + ZORVIK_VERSION, "print the version");
    app.footer(Footer());
}

// CLI11's own messages are made to match ours: one line, the argument first.
[[noreturn]] void RethrowAsUsageError(const CLI::ParseError& error, const CLI::App& app) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        std::string extras;
        for (const std::string& extra : app.remaining()) extras += (extras.empty() ? "" : " ") + Printable(extra);
        throw UsageError(extras.empty() ? OneLine(error.what()) : extras,
                         "not expected; accepted: one REQUIRED value and the options -n/--nets, --r1, --r2, "
                         "--r3, --limit, --format, --timing, -h/--help, --version");
    }
    // --timing is the one flag that refuses a value; CLI11 names it without its dashes.
    if (std::string_view(error.what()).find("flag override") != std::string_view::npos) {
        throw UsageError("--timing", "takes no value; write --timing alone");
    }
    throw UsageError(OneLine(error.what()) + "; see zorvik-calc --help");
}

}  // namespace

CommandLineReading ReadCommandLine(int argc, const char* const* argv, std::ostream& out) {
    CommandLine line;
    CLI::App app("Finds networks of one, two or three standard resistors nearest a required value.", kProgram);
    DeclareArguments(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {  // --help, --version
        return {std::nullopt, app.exit(done, out, out)};
    } catch (const CLI::ParseError& error) {
        RethrowAsUsageError(error, app);
    }
    // Checked here rather than by CLI11, whose help would then call it "REQUIRED REQUIRED".
    if (app.count("REQUIRED") == 0) {
        throw UsageError("REQUIRED", "missing; give the required resistance, such as 4k7, 4.7k, 4700 or 2M2");
    }
    return {line, 0};
}
