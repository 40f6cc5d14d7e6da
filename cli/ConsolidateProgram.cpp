/*
 * Runs the board consolidation from arguments to exit status. Option texts are turned into numbers
 * and checked first, then the parts list is read, its oddities are reported on the error stream,
 * and the candidates and settings go to the solver as one request. A sweep prints its own listing
 * and ends there; a normal run writes the requested files and then the listing. Bad usage leaves
 * as UsageError, while an unservable board or a solver failure becomes lines on the error stream
 * and status 1.
 */
#include "cli/ConsolidateProgram.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cli/CalcSettings.h"
#include "cli/CandidateSelection.h"
#include "cli/ConsolidateCommandLine.h"
#include "cli/UsageError.h"
#include "engine/boards/BoardReader.h"
#include "engine/boards/Consolidation.h"
#include "engine/support/PrintableText.h"
#include "engine/values/StockEntry.h"
#include "listing/BoardListing.h"
#include "listing/BoardPartsWriter.h"

namespace zorvik {

namespace {

// Percent for the two allowances, seconds for the time limit. The option help states both defaults
// and the --allow error states the upper limit as plain text, so a change here needs the same
// change there.
constexpr double kDefaultAllowance = 1.0;
constexpr double kLargestAllowance = 50.0;
constexpr double kDefaultTimeLimit = 10.0;

double ReadAllowance(const std::optional<std::string>& text)
{
    if (!text) return kDefaultAllowance;
    double percent = 0.0;
    // The range test is written as a negation so that a NaN, for which both comparisons are false,
    // is refused as well. 0 and 50 themselves are accepted.
    if (!ReadPercentCell(*text, percent) || !(percent >= 0.0 && percent <= kLargestAllowance)) {
        throw UsageError("--allow", Quoted(*text) + " is no percentage from 0 to 50 (1, 2.5%)");
    }
    return percent;
}

double ReadTimeLimit(const std::optional<std::string>& text)
{
    if (!text) return kDefaultTimeLimit;
    double seconds = 0.0;
    // from_chars ignores the locale and stops at the first character it cannot use, so the end
    // pointer has to be compared: "10s" reads 10 but stops before the s and is refused. It also
    // accepts "inf", which is above 0 and is caught only by isfinite; "nan" fails the comparison
    // with 0.
    const std::from_chars_result read = std::from_chars(text->data(), text->data() + text->size(), seconds);
    if (read.ec != std::errc() || read.ptr != text->data() + text->size() || !(seconds > 0.0)
        || !std::isfinite(seconds)) {
        throw UsageError("--time-limit", Quoted(*text) + " is no number of seconds above 0 (10, 0.5)");
    }
    return seconds;
}

// The parts list's text, kept to be written back, and the board it holds.
struct ReadParts {
    std::string text;
    Board board;
};

ReadParts ReadBoard(const std::string& path, double allowance)
{
    try {
        std::string text = ReadPartsListFile(path);
        Board board = ReadBoardText(text, allowance);
        // The text is moved only after the board has been read from it.
        return {std::move(text), std::move(board)};
    } catch (const BoardError& error) {
        throw UsageError(Printable(path), error.what());
    }
}

// The file a --write option names; never the parts list itself, which would lose the user's
// original.
void CheckOutputPath(const char* option, const std::optional<std::string>& path, const std::string& board)
{
    if (!path) return;
    std::error_code error;
    // For an existing file equivalent compares the files themselves, so a link to the parts list
    // or another spelling of its path is caught. For one not there yet the two paths are compared
    // after links and dots are resolved as far as the path exists. The error_code overloads keep a
    // failed lookup from throwing a filesystem_error.
    const bool same = std::filesystem::exists(*path, error)
        ? std::filesystem::equivalent(*path, board, error)
        : std::filesystem::weakly_canonical(*path, error) == std::filesystem::weakly_canonical(board, error);
    if (same) throw UsageError(option, Quoted(*path) + " is the parts list read; name another file");
}

template <class Write> void WriteFile(const char* option, const std::optional<std::string>& path, Write write)
{
    if (!path) return;
    // Opening empties an existing file, which is why CheckOutputPath has to have run before.
    // Binary mode keeps line ends as the writer gives them.
    std::ofstream file(*path, std::ios::binary);
    if (file) write(file);
    // Closing before the test flushes the buffer, so a disk that fills up at the last moment is
    // noticed too. A failed open skips the write and reaches the same error.
    file.close();
    if (!file) throw UsageError(option, Quoted(*path) + " cannot be written: " + std::strerror(errno));
}

std::vector<double> Candidates(const std::optional<std::string>& selection, const Board& board)
{
    if (!selection) return DefaultCandidates(board);
    std::vector<double> candidates;
    // Only the ohms are kept; a candidate's tolerance plays no part in the request. Order and
    // repeats stay as the selection gives them.
    for (const TableValue& value : ParseCandidateSelection(*selection, "--values", LowercaseM::kRefused)) {
        candidates.push_back(value.ohms);
    }
    return candidates;
}

int ReportUnserved(const UnservableBoard& unservable, const Board& board, std::ostream& err)
{
    // Each unserved row is an index into board.rows, so this has to be the same board that was
    // consolidated.
    for (const UnservedRow& unserved : unservable.Rows())
        err << "zorvik-calc: " << UnservedRowText(board.rows[unserved.row], unserved) << '\n';
    return 1;
}

// What the reader could not read, or read otherwise than the file may mean: one line each, so
// that the run goes on and the user still learns of it.
void ReportSetAside(const Board& board, std::ostream& err)
{
    std::vector<std::pair<int, std::string>> lines;
    for (const BoardNotice& notice : board.notices) lines.emplace_back(notice.line, BoardNoticeText(notice));
    for (const SkippedRow& row : board.skipped) {
        // Rows set aside for any other reason are passed over without a message.
        if (row.kind == SkippedKind::kUnreadable) lines.emplace_back(row.line, SkippedRowText(row));
    }
    // Compares line numbers only and is stable, so messages for one line keep the order they were
    // collected in, a notice before a skipped row, instead of being sorted by their text.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, text] : lines) err << "zorvik-calc: " << text << '\n';
}

void Write(OutputFormat format, const BoardListing& listing, std::ostream& out)
{
    // There is no default case: a new OutputFormat prints nothing until it gets a case here and in
    // WriteSweep.
    switch (format) {
    case OutputFormat::Table: WriteBoardTable(listing, out); break;
    case OutputFormat::Csv: WriteBoardCsv(listing, out); break;
    case OutputFormat::Json: WriteBoardJson(listing, out); break;
    }
}

void WriteSweep(OutputFormat format, const Board& board, const BoardSweep& sweep, std::ostream& out)
{
    switch (format) {
    case OutputFormat::Table: WriteSweepTable(board, sweep, out); break;
    case OutputFormat::Csv: WriteSweepCsv(sweep, out); break;
    case OutputFormat::Json: WriteSweepJson(board, sweep, out); break;
    }
}

}  // namespace

int RunConsolidateCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    const ConsolidateCommandLineReading reading = ReadConsolidateCommandLine(argc, argv, out);
    if (!reading.arguments) return reading.exitStatus;
    const ConsolidateCommandLine& line = *reading.arguments;
    // Format and time limit are read before the board, so a mistyped option is reported without
    // opening any file.
    const OutputFormat format = ReadFormat(line.format.value_or("table"));
    const double timeLimit = ReadTimeLimit(line.timeLimit);
    if (line.sweep && (line.writeParts || line.writeChanges)) {
        throw UsageError("--sweep", "writes no parts list; leave out --write-parts and --write-changes");
    }
    // Both checks come before the solver runs, so a wrong output name does not cost the user a
    // long search.
    CheckOutputPath("--write-parts", line.writeParts, line.board);
    CheckOutputPath("--write-changes", line.writeChanges, line.board);
    const ReadParts parts = ReadBoard(line.board, ReadAllowance(line.allow));
    // Refers into parts, which stays alive to the end because WriteBoardParts needs the original
    // text along with the board.
    const Board& board = parts.board;
    ReportSetAside(board, err);
    // Built after the board is read, since the default candidates are derived from it.
    const ConsolidationRequest request{Candidates(line.values, board), line.networks.has_value(), timeLimit};
    try {
        if (line.sweep) {
            WriteSweep(format, board, SweepBoard(board, request, {}), out);
            return 0;
        }
        const Consolidation consolidation = Consolidate(board, request);
        const PositionServings servings = ServingsByPosition(board, consolidation);
        // The files come before the listing, so one that cannot be written ends the run with
        // nothing printed to out.
        WriteFile("--write-parts", line.writeParts,
                  [&](std::ostream& file) { WriteBoardParts(parts.text, board, servings, file); });
        WriteFile("--write-changes", line.writeChanges,
                  [&](std::ostream& file) { WriteBoardChanges(board, servings, file); });
        Write(format, {board, consolidation}, out);
    } catch (const UnservableBoard& unservable) {
        return ReportUnserved(unservable, board, err);
    } catch (const UsageError&) {
        // This handler has to stay ahead of the one for std::runtime_error, so that a usage error
        // reaches the caller instead of ending here with status 1.
        throw;  // an output file that cannot be written
    } catch (const std::runtime_error& failure) {
        err << "zorvik-calc: " << failure.what() << '\n';  // a failure inside the solver
        return 1;
    }
    return 0;
}

}  // namespace zorvik
