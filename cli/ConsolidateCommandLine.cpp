/*
 * Turns the words after "consolidate" into a ConsolidateCommandLine of unread strings; numbers,
 * percentages and file names are checked by the code that runs the command. One table,
 * kConsolidateOptions, feeds the CLI11 declarations, the accepted-options text of usage errors and
 * the help lines that zorvik-calc's own --help shows, so the three cannot drift apart. A parse
 * ends in one of three ways: arguments with status 0, a status without arguments, or an exception
 * raised through the refuse callback.
 */
#include "cli/ConsolidateCommandLine.h"

#include <CLI/CLI.hpp>
#include <array>

#include "cli/OptionErrors.h"
#include "cli/OptionTable.h"

namespace zorvik {

namespace {

// The name CLI11 knows the command by, also handed to the error reporting.
const char* const kConsolidateInvocation = "zorvik-calc consolidate";
const char* const kConsolidateUsage = "zorvik-calc consolidate BOARD.csv [options]";

using ConsolidateOption = CommandOption<ConsolidateCommandLine>;

// Every option, in the order both helps list them.
constexpr std::array kConsolidateOptions{
    ConsolidateOption{"--values", "SEL",
                      "values the board may use, written as --r1 (@FILE too); default its own and e96",
                      &ConsolidateCommandLine::values},
    ConsolidateOption{"--allow", "P", "the allowance in percent of rows without one; default 1",
                      &ConsolidateCommandLine::allow},
    ConsolidateOption{"--networks", nullptr, "a position may also take two values of the set in series or in parallel",
                      &ConsolidateCommandLine::networks},
    ConsolidateOption{"--time-limit", "S",
                      "the solver's seconds, default 10; past them: the best set found and its bound",
                      &ConsolidateCommandLine::timeLimit},
    ConsolidateOption{"--format", "F", "table (default), csv or json", &ConsolidateCommandLine::format},
    ConsolidateOption{"--write-parts", "FILE",
                      "writes the parts list as it came with the changed values; never over BOARD.csv",
                      &ConsolidateCommandLine::writeParts},
    ConsolidateOption{"--write-changes", "FILE", "writes one csv line per changed position: reference,old,new,...",
                      &ConsolidateCommandLine::writeChanges},
    ConsolidateOption{"--sweep", nullptr,
                      "BOM lines after consolidation at allowances 0, 1, 2, 5, 10 and 20 % instead of one run",
                      &ConsolidateCommandLine::sweep},
};

}  // namespace

ConsolidateCommandLineReading ReadConsolidateCommandLine(int argc, const char* const* argv, std::ostream& out)
{
    // Declared before app because CLI11 keeps references to its fields and fills them during the
    // parse, so it has to outlive app.
    ConsolidateCommandLine line;
    CLI::App app("Finds the smallest set of resistor values that serves every resistor of a board's parts list "
                 "within its allowance, proven by a SAT solver.",
                 kConsolidateInvocation);
    // A name without leading dashes makes this a positional argument for CLI11. It stands outside
    // the table, so the refusal text below has to name BOARD.csv itself.
    app.add_option("BOARD.csv", line.board, "the parts list a schematic tool exported as CSV")->required();
    DeclareOptions(app, kConsolidateOptions, line);
    app.footer(std::string(kConsolidateUsage)
               + "\n\nBOARD.csv is a parts list as tools export it, with a header row naming a Reference\n"
                 "(Ref, Designator, Part) column, which may hold several references (R1,R2,R5 or R1-R4),\n"
                 "and a Value (Comment) column; optional Footprint, Tolerance, Allow (percent) and Keep\n"
                 "(yes/no) columns. Jumpers, rows not fitted and other parts are set apart; a row that\n"
                 "does not read is skipped with a line on standard error.\n"
                 "Exit status: 0 done, 1 a position no candidate serves, 2 bad usage or input.\n"
                 "\nExample: zorvik-calc consolidate docs/examples/sensor-board.csv --networks\n");
    // Captures app by reference, so that the error can be told from the state the failed parse
    // left in it.
    const auto refuse = [&](const CLI::ParseError& error) {
        ThrowAsUsageError(error, argc, argv, app, kConsolidateInvocation,
                          "BOARD.csv and the options " + AcceptedOptions(kConsolidateOptions));
    };
    // The test is whether a status is present, not whether it is zero: a finished --help with
    // status 0 still returns here, with no arguments, and the caller stops.
    if (const std::optional<int> done = ParseArguments(app, argc, argv, out, refuse)) return {std::nullopt, *done};
    return {line, 0};
}

std::string ConsolidateOptionsHelp()
{
    // The conversion to std::string comes first because two character pointers cannot be added.
    return std::string(kConsolidateUsage) + "\n" + OptionsText(kConsolidateOptions);
}

}  // namespace zorvik
