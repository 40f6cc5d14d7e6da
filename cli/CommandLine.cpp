#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include "cli/ConsolidateCommandLine.h"
#include "cli/DividerCommandLine.h"
#include "cli/NetShapes.h"
#include "cli/OptionErrors.h"
#include "cli/UsageError.h"
#include "engine/support/PrintableText.h"

namespace zorvik {

namespace {

const char* const kProgram = "zorvik-calc";

std::string Footer()
{
    return "Shapes for --nets (comma-separated):\n" + NetShapesHelp()
        + "\nSEL is one of:\n"
          "  SERIES[:MIN..MAX]  SERIES e24, e12, e6 (5 %), e48 (2 %), e96 (1 %) or e192 (0.5 %): the\n"
          "                     values that series offers from 1 ohm to 1G whose value lies between\n"
          "                     MIN and MAX (either may be left out: e12:1k.., e96:..100k)\n"
          "  VALUE,VALUE,...    any values from 0.01 ohm to 1G (4k7,4k99,0.47): an E24 value at 5 %,\n"
          "                     any other at 1 %\n"
          "  @FILE              a stock list: one value a line, optionally with a tolerance such as\n"
          "                     1% after blanks, a comma or a semicolon, or several on a line\n"
          "                     parted by a comma and a blank (4k7, 10k, 22k 1%); # comments,\n"
          "                     blank lines and title lines are skipped; or a CSV file whose\n"
          "                     header names a Value (Resistance, Ohms, R) column and perhaps a\n"
          "                     Tolerance column\n"
          "Each position keeps its own values' tolerances (--r1 e96 --r2 e24: 1k is 1 % as R1,\n"
          "5 % as R2). csv and json also list each network's tolerance in percent.\n"
          "\nEvery two values the R1 and R2 lists allow form one pair, each value in a position whose\n"
          "list holds it; when both ways round are allowed, the larger value is R1.\n"
          "nearest lists every R1 value, best first. For every shape delta is value - required.\n"
          "\nThe four-resistor shapes list the N best networks (--limit, 1 to 100000) exactly, each\n"
          "circuit once: of the orders of its resistors that the lists allow, the one with the largest\n"
          "R1, then the largest R2, and so on. Of equal |delta| they come after the shapes of fewer\n"
          "resistors, by shape, then by R1 to R4 ascending. With one, the outputs gain an r4 column.\n"
          "The five best of four from a drawer of ten values:\n"
          "  zorvik-calc 4k99 -n four --r1 10,22,47,100,220,470,1k,2k2,4k7,10k --limit 5\n"
          "\nVoltage dividers (zorvik-calc divider --help tells more):\n"
        + zorvik::DividerOptionsHelp()
        + "\nBoard consolidation, the fewest distinct values for a whole parts list (zorvik-calc consolidate\n"
          "--help tells more):\n"
        + zorvik::ConsolidateOptionsHelp();
}

void DeclareArguments(CLI::App& app, CommandLine& line)
{
    // The last of a repeated option counts, so that a script can override a default it was given.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("REQUIRED", line.required,
                   "the required resistance in ohms, such as 4k7, 4.7k, 4700, 2M2,\n"
                   "4R7 or \"10 k\u03A9\" (the full stop, or your own decimal separator)")
        ->type_name("")
        ->required();
    app.add_option("-n,--nets", line.nets, "comma-separated shapes, default all (listed below)")->type_name("LIST");
    app.add_option("--r1", line.r1, "values R1 may use; default e24 (all 217 values)")->type_name("SEL");
    app.add_option("--r2", line.r2, "values R2 may use; default r1: exactly R1's list")->type_name("SEL|r1");
    app.add_option("--r3", line.r3, "values R3 may use; default r1, r2: R2's list")->type_name("SEL|r1|r2");
    app.add_option("--r4", line.r4, "values R4 may use (four-resistor shapes); default r1, r2, r3 too")
        ->type_name("SEL|r1..r3");
    app.add_option("--limit", line.limit,
                   "print the first N results, default 1000; 0 prints all; with a\n"
                   "four-resistor shape, the N best networks, 1 to 100000")
        ->type_name("N");
    app.add_option("--format", line.format, "table (default; aligned columns), csv or json")->type_name("F");
    // No variable: RefuseFlagValues looks at what was given first.
    const std::string timingHelp = "write the engine's timing lines to standard error";
    app.add_flag("--timing", timingHelp);
    app.set_version_flag("--version", std::string(kProgram) + " " + ZORVIK_VERSION, "print the version");
    app.footer(Footer());
    // The usage line already shows REQUIRED without brackets; the label CLI11 puts beside a
    // required option would make its entry read "REQUIRED REQUIRED".
    app.get_formatter()->label("REQUIRED", "");
}

// CLI11 records a flag given bare as "true" and takes anything written after an equals sign
// (--timing=no, --version=x) as its value instead: for --timing that would pass unnoticed, for
// --version it fails the parse. Neither flag takes a value.
void RefuseFlagValues(const CLI::App& app)
{
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_items_expected_max() != 0) continue;  // takes a value: not a flag
        for (const std::string& given : option->results()) {
            const std::string name = option->get_name();
            if (given != "true") throw UsageError(name, "takes no value; write " + name + " alone");
        }
    }
}

[[noreturn]] void ThrowNotExpected(const CLI::App& app)
{
    std::string extras;
    for (const std::string& extra : app.remaining()) extras += (extras.empty() ? "" : " ") + Printable(extra);
    throw UsageError(extras,
                     "not expected; accepted: one REQUIRED value and the options -n/--nets, --r1, --r2, "
                     "--r3, --r4, --limit, --format, --timing, -h/--help, --version");
}

// Every usage error reaches the user in the program's own words, one line with the argument first;
// CLI11's exception types tell which one it is, its English texts are for its own use.
[[noreturn]] void RethrowAsUsageError(const CLI::ParseError& error, int argc, const char* const* argv,
                                      const CLI::App& app)
{
    const bool required = dynamic_cast<const CLI::RequiredError*>(&error) != nullptr;
    // An unknown argument is named before a missing REQUIRED: it may be the REQUIRED mistyped.
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr || (required && !app.remaining().empty())) {
        ThrowNotExpected(app);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        zorvik::ThrowMissingValue(argc, argv, app, "zorvik-calc --help");
    }
    if (required) {
        throw UsageError("REQUIRED", "missing; give the required resistance, such as 4k7, 4.7k, 4700 or 2M2");
    }
    RefuseFlagValues(app);
    throw UsageError("the arguments", "cannot be read; see zorvik-calc --help");
}

}  // namespace

CommandLineReading ReadCommandLine(int argc, const char* const* argv, std::ostream& out)
{
    CommandLine line;
    CLI::App app("Finds networks of one to four standard resistors nearest a required value.", kProgram);
    DeclareArguments(app, line);
    const auto refuse = [&](const CLI::ParseError& error) { RethrowAsUsageError(error, argc, argv, app); };
    if (const std::optional<int> done = ParseArguments(app, argc, argv, out, refuse)) return {std::nullopt, *done};
    RefuseFlagValues(app);
    line.timing = app.count("--timing") > 0;
    return {line, 0};
}

}  // namespace zorvik
