/*
 * Reads the words after "divider" into a DividerCommandLine, keeping each option as the text typed
 * and leaving it empty when not given. The command takes options only, all from the table
 * kDividerOptions, which also supplies the list of accepted options for error messages and the
 * option lines in zorvik-calc's general help. Nothing here checks numbers or which options belong
 * together, so a parse that succeeds may still hold a combination that is refused later. Callers
 * look first at whether arguments are present and use the exit status when they are not.
 */
#include "cli/DividerCommandLine.h"

#include <CLI/CLI.hpp>
#include <array>

#include "cli/OptionErrors.h"
#include "cli/OptionTable.h"

namespace zorvik {

namespace {

// The invocation names the command to CLI11 and to the error reporting; the usage line opens both
// this command's footer and the text for the general help.
const char* const kDividerInvocation = "zorvik-calc divider";
const char* const kDividerUsage = "zorvik-calc divider (--ratio K | --vin V --vout V | --vref V --vout V) [options]";

using DividerOption = CommandOption<DividerCommandLine>;

// Every option, in the order both helps list them.
constexpr std::array kDividerOptions{
    DividerOption{"--ratio", "K", "the ratio Vout / Vin, between 0 and 1", &DividerCommandLine::ratio},
    DividerOption{"--vin", "V", "the input voltage (12, 3.3V, 800mV, 1.2kV); needs --vout", &DividerCommandLine::vin},
    DividerOption{"--vout", "V", "the output voltage", &DividerCommandLine::vout},
    DividerOption{"--vref", "V", "a regulator's reference: Vout = Vref * (1 + Rtop / Rbottom)",
                  &DividerCommandLine::vref},
    DividerOption{"--top", "SEL", "values the top leg (input to output) may use, as --r1; default e24",
                  &DividerCommandLine::top},
    DividerOption{"--bottom", "SEL", "values the bottom leg (output to ground) may use; default --top's",
                  &DividerCommandLine::bottom},
    DividerOption{"--legs", "1|2", "resistors per leg at most, two in series or in parallel; default 1",
                  &DividerCommandLine::legs},
    DividerOption{"--total", "MIN..MAX",
                  "bounds of Rtop + Rbottom in ohms, written like values (10k..100k); default 1k..1M unless "
                  "--current is given; any lifts them",
                  &DividerCommandLine::total},
    DividerOption{"--current", "MIN..MAX", "bounds of the divider current in amperes (100u..1m); needs a voltage",
                  &DividerCommandLine::current},
    DividerOption{"--all-decades", nullptr,
                  "list a divider in every decade (2K4/910, 24K/9K1, ...), not only its best-ranked one",
                  &DividerCommandLine::allDecades},
    DividerOption{"--vref-tolerance", "P", "the reference's tolerance in percent (with --vref); default 0",
                  &DividerCommandLine::vrefTolerance},
    DividerOption{"--vref-range", "MIN..MAX",
                  "the reference's lowest and highest volts, as a datasheet gives them (with --vref)",
                  &DividerCommandLine::vrefRange},
    DividerOption{"--fb-current", "I",
                  "the feedback pin's largest current in amperes, either way (with --vref); widens the worst case",
                  &DividerCommandLine::fbCurrent},
    DividerOption{"--parallel", "MIN..MAX", "bounds of Rtop || Rbottom in ohms, the resistance the feedback pin sees",
                  &DividerCommandLine::parallel},
    DividerOption{"--mc", "N", "Monte Carlo: N random builds of each listed divider; needs --within",
                  &DividerCommandLine::mc},
    DividerOption{"--within", "P", "the yield counts builds within +-P % (2 or 2%) of the target output",
                  &DividerCommandLine::within},
    DividerOption{"--seed", "S", "the seed of the random builds, a whole number; default fixed",
                  &DividerCommandLine::seed},
    DividerOption{"--limit", "N", "print the best N dividers, default 1000; 0 prints all", &DividerCommandLine::limit},
    DividerOption{"--format", "F", "table (default; aligned columns), csv or json", &DividerCommandLine::format},
};

}  // namespace

DividerCommandLineReading ReadDividerCommandLine(int argc, const char* const* argv, std::ostream& out)
{
    // Has to outlive app, whose options are bound to its fields, hence the order of these two
    // declarations. With --vin 12 --vout 3.3 the parse leaves "12" in vin and "3.3" in vout, and
    // every other field stays empty, which later code can tell from a value typed by the user.
    DividerCommandLine line;
    CLI::App app("Finds voltage dividers of standard resistors nearest a ratio, an output voltage or a regulator's "
                 "feedback output, with their worst-case range and Monte Carlo yield.",
                 kDividerInvocation);
    // Adding an option takes a field in DividerCommandLine and an entry in the table; this call,
    // the error text and the general help then pick it up.
    DeclareOptions(app, kDividerOptions, line);
    // The footer belongs to this command's own --help and is not part of DividerOptionsHelp, so
    // notes that the general help should show as well do not belong here.
    app.footer(
        std::string(kDividerUsage)
        + "\n\nSEL is written as for --r1 (see zorvik-calc --help). Without a voltage (--ratio) the output is the\n"
          "ratio itself: vout_min and vout_max are ratios, and vout, current and powers stay empty.\n");
    // Handed to ParseArguments for whatever CLI11 rejects. It works on the same argc and argv as
    // the parse, because the error reporting may have to look at the words as typed, and on app,
    // which has to be fully declared by then.
    const auto refuse = [&](const CLI::ParseError& error) {
        ThrowAsUsageError(error, argc, argv, app, kDividerInvocation,
                          "the options " + AcceptedOptions(kDividerOptions));
    };
    // An engaged optional means the run is over, even when the status in it is 0, as after --help.
    // Testing the number instead would let a help run go on as if dividers had been asked for.
    if (const std::optional<int> done = ParseArguments(app, argc, argv, out, refuse)) return {std::nullopt, *done};
    // The line is copied into the result, so nothing returned refers to app or to the local
    // variable.
    return {line, 0};
}

std::string DividerOptionsHelp()
{
    // Needs neither a parse nor a CLI::App, so the general help can call it while its own app is
    // still being declared.
    return std::string(kDividerUsage) + "\n" + OptionsText(kDividerOptions);
}

}  // namespace zorvik
