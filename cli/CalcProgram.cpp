#include "cli/CalcProgram.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "cli/CalcSettings.h"
#include "cli/CandidateSelection.h"
#include "cli/CommandLine.h"
#include "cli/ConsolidateCommandLine.h"
#include "cli/ConsolidateProgram.h"
#include "cli/DividerCommandLine.h"
#include "cli/DividerProgram.h"
#include "cli/UsageError.h"
#include "engine/networks/NetworkRequest.h"
#include "engine/networks/ResistorCalculator.h"
#include "listing/NetworkListing.h"
#include "listing/ResultListing.h"

namespace zorvik {

namespace {

// The position, from 0, that "r1" to "r4" names, in lowercase as an earlier position's list is
// named; nullopt for any other text (R2, in capitals, is 0.2 ohm).
std::optional<int> NamedPosition(const std::string& text)
{
    if (text.size() != 2 || text[0] != 'r' || text[1] < '1' || text[1] > '4') return std::nullopt;
    return text[1] - '1';
}

// Reads the four selections; "r1" for R2, R3 or R4 copies R1's list as the "= R1" boxes do, and
// "r2" or "r3" a later position's copies that earlier one's. R4's values are read only by the
// four-resistor shapes; without one they would only widen the table.
std::array<PositionValues, NetworkRequest::kPositions> ReadSelections(const CommandLine& line, bool fourResistors)
{
    const std::array<const std::string*, NetworkRequest::kPositions> texts{&line.r1, &line.r2, &line.r3, &line.r4};
    std::array<PositionValues, NetworkRequest::kPositions> positions;
    for (int p = 0; p < NetworkRequest::kPositions; ++p) {
        const std::string& text = *texts[static_cast<size_t>(p)];
        const std::string argument = "--r" + std::to_string(p + 1);
        if (const std::optional<int> named = NamedPosition(text)) {
            if (*named >= p) {
                throw UsageError(argument,
                                 text + " names R" + std::to_string(*named + 1)
                                     + "'s list, which is not an earlier position's; write 0." + text.substr(1)
                                     + " ohm as R" + text.substr(1) + " or 0." + text.substr(1));
            }
            positions[static_cast<size_t>(p)] = positions[static_cast<size_t>(*named)];
        } else {
            positions[static_cast<size_t>(p)] = ParseCandidateSelection(text, argument.c_str(), LowercaseM::kMega);
        }
    }
    if (!fourResistors) positions[3].clear();
    return positions;
}

void WriteResults(const CalcSettings& settings, const ResistorCalculator& calculator,
                  const ResistorTolerances& tolerances, std::ostream& out)
{
    const ResistorLabels labels(calculator.Values());
    const ResultSet& results = calculator.Results();
    const ResultListing listing{results,
                                labels,
                                tolerances,
                                settings.required,
                                settings.mask,
                                ListedCount(results, settings.limit),
                                settings.FourResistors()};
    switch (settings.format) {
    case OutputFormat::Table: WriteNetworkTable(listing, out); break;
    case OutputFormat::Csv: WriteNetworkCsv(listing, out); break;
    case OutputFormat::Json: WriteNetworkJson(listing, out); break;
    }
}

// The main command: one required resistance and the networks nearest it.
int CalculateAndWrite(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    const CommandLineReading reading = ReadCommandLine(argc, argv, out);
    if (!reading.arguments) return reading.exitStatus;
    const CommandLine& line = *reading.arguments;
    const CalcSettings settings = ReadCalcSettings(line);

    const NetworkRequest candidates
        = CandidatesOf(ReadSelections(line, settings.FourResistors()),
                       settings.FourResistors() ? "--r1, --r2, --r3 and --r4" : "--r1, --r2 and --r3");
    ResistorCalculator calculator;
    calculator.Use(candidates);
    std::ostream discard(nullptr);  // no buffer: every timing line is dropped
    calculator.SetTimingStream(settings.timing ? err : discard);
    calculator.Reset();
    calculator.Calculate(settings.mask, settings.required,
                         FourResistorRequest{settings.mask & kAllFourResistorShapes, settings.limit, {}});
    WriteResults(settings, calculator, candidates.Tolerances(), out);
    return 0;
}

// Everything but the check that the output arrived: the exit status of the run as it saw it.
// The word "divider" first starts the divider command with the arguments after it, the word
// "consolidate" the board consolidation; no resistance is written that way, so the main command
// loses nothing by it.
int RunCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    try {
        if (argc > 1 && std::string_view(argv[1]) == zorvik::kDividerCommand) {
            return zorvik::RunDividerCommand(argc - 1, argv + 1, out);
        }
        if (argc > 1 && std::string_view(argv[1]) == zorvik::kConsolidateCommand) {
            return zorvik::RunConsolidateCommand(argc - 1, argv + 1, out, err);
        }
        return CalculateAndWrite(argc, argv, out, err);
    } catch (const UsageError& error) {
        err << "zorvik-calc: " << error.what() << '\n';
        return 2;
    } catch (const std::bad_alloc&) {
        err << "zorvik-calc: out of memory; narrow the shapes or values and try again\n";
        return 1;
    }
}

// A listing cut short by a full disk or a closed pipe must not pass for a whole one. The stream
// skips every write after the first that fails, and nothing after it sets errno, so errno still
// holds that write's reason (ENOSPC, EPIPE).
int ReportFailedOutput(std::ostream& err)
{
    err << "zorvik-calc: cannot write to standard output";
    if (errno != 0) err << ": " << std::strerror(errno);
    err << '\n';
    return 1;
}

}  // namespace

int RunCalcProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    const int status = RunCommand(argc, argv, out, err);
    if (!out.flush()) return ReportFailedOutput(err);
    return status;
}

}  // namespace zorvik
