// zorvik-calc consolidate run as a process: its three formats agree with each other and keep
// their promises, bad input exits 2 with one line naming the row or argument, and a position no
// candidate serves exits 1 naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CalcProcess.h"
#include "tests/cli/CaseName.h"
#include "tests/cli/TemporaryFile.h"

namespace zorvik {
namespace {

using Json = nlohmann::json;
using Arguments = std::vector<std::string>;

// The tests pick cells by their place in this header, such as 4 for net, 5 for r1 and 7 for
// result, and expect 11 cells a line. A column added or moved here changes those numbers too.
const char* const kCsvHeader = "references,value,allow_pct,keep,net,r1,r2,result,error_pct,package,tolerance_pct";

// Seven positions in four rows of four values, 49k9 kept; the DNP row and the capacitor are
// skipped.
const char* const kBoard = "\"Source:\",\"/home/ann/amp.kicad_sch\"\n"
                           "Reference,Value,Allow,Keep,DNP\n"
                           "\"R1,R2\",4k7,20,,\n"
                           "R3-R5,10k,5,,\n"
                           "R6,49k9,,yes,\n"
                           "R7,2k2,2,,\n"
                           "R8,100R,,,DNP\n"
                           "C1,100n,,,\n";

// Puts the board's path straight after the subcommand and the options behind it, then runs the
// program once.
CalcRun Consolidate(const std::string& board, Arguments options)
{
    Arguments arguments{"consolidate", board};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunCalc(arguments);
}

// Splits one CSV line in a single pass, with a flag that tells whether the current character
// stands inside quotes. The line "R1,R2",4k7, gives three cells: R1,R2 then 4k7 then an empty one.
std::vector<std::string> CsvCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            // The quote itself is not copied, so cells compare directly with the unquoted strings
            // of the JSON.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // No comma follows the last cell, so it is added here; a line that ends in a comma thereby
    // keeps its empty last cell, and the count of cells stays right.
    cells.push_back(cell);
    return cells;
}

TEST(ConsolidateCommand, TheFormatsAgreeAndKeepTheirPromises)
{
    const TemporaryFile board(kBoard);
    for (const bool networks : {false, true}) {
        const Arguments extra = networks ? Arguments{"--networks"} : Arguments{};
        // Copies the shared options for each format, so that the three runs differ in --format
        // alone. The checks inside are EXPECT because an ASSERT returns without a value and does
        // not compile in a lambda that returns a string.
        const auto run = [&](const char* format) {
            Arguments options = extra;
            options.insert(options.end(), {"--format", format});
            const CalcRun calc = Consolidate(board.Path(), options);
            EXPECT_EQ(calc.exitStatus, 0) << format << ": " << calc.err;
            EXPECT_EQ(calc.err, "") << format;
            return calc.out;
        };
        const Json json = Json::parse(run("json"));
        const std::vector<std::string> csv = LinesOf(run("csv"));
        const std::vector<std::string> table = LinesOf(run("table"));

        // R1 and R2, R3 to R5, R6 and R7 make 2 + 3 + 1 + 1 = 7 positions, with the values 4k7,
        // 10k, 49k9 and 2k2.
        EXPECT_EQ(json["positionsBefore"], 7);
        EXPECT_EQ(json["valuesBefore"], 4);
        EXPECT_TRUE(json["proven"].get<bool>());
        EXPECT_EQ(json["valuesAfter"], json["values"].size());
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(table[0],
                  "7 positions, 4 BOM lines before, " + std::to_string(json["linesAfter"].get<int>())
                      + " after, proven smallest");
        // A header and four rows. Row r of the JSON is line r + 1 of the CSV, so both sizes are
        // asserted before the loop indexes them.
        ASSERT_EQ(csv.size(), 5u);
        EXPECT_EQ(csv[0], kCsvHeader);
        ASSERT_EQ(json["rows"].size(), 4u);
        for (size_t r = 0; r < 4; ++r) {
            const Json& row = json["rows"][r];
            const std::vector<std::string> cells = CsvCells(csv[r + 1]);
            ASSERT_EQ(cells.size(), 11u) << csv[r + 1];
            EXPECT_EQ(cells[0], row["references"]);
            EXPECT_EQ(cells[4], row["net"]);
            EXPECT_EQ(cells[5], row["r1"]);
            // Compared without a margin: both formats must write enough digits to read back as the
            // same double.
            EXPECT_EQ(std::stod(cells[7]), row["result"].get<double>());
            // The small margin absorbs rounding when a replacement lies right at the edge of its
            // allowance. The sign of the error is dropped because the allowance holds in both
            // directions.
            EXPECT_LE(std::abs(row["errorPct"].get<double>()), row["allowPct"].get<double>() + 1e-9) << csv[r + 1];
            // Checks both directions at once: a single resistor has no r2, and a network must name
            // one.
            EXPECT_EQ(row["net"] == "single", row["r2"].is_null()) << csv[r + 1];
            if (!networks) {
                EXPECT_EQ(row["net"], "single");
            }
        }
        // A network needs a second footprint: the table says so whenever a row takes one.
        const bool someNetwork = std::any_of(json["rows"].begin(), json["rows"].end(),
                                             [](const Json& row) { return row["net"] != "single"; });
        const bool noted = std::any_of(table.begin(), table.end(), [](const std::string& line) {
            return line.starts_with("Positions on networks: ") && line.ends_with("; each needs a second footprint");
        });
        // The note must be absent when no row uses a network, just as it must be present when one
        // does. This holds with --networks as well, where the solver may still choose single
        // resistors throughout.
        EXPECT_EQ(noted, someNetwork) << "networks: " << networks;
        // Row 2 is R6, marked to be kept: it carries no allowance and must come out with its own
        // value, which the program writes with a capital K.
        EXPECT_EQ(json["rows"][2]["keep"], true);
        EXPECT_EQ(json["rows"][2]["r1"], "49K9");
        EXPECT_EQ(json["rows"][0]["references"], "R1,R2");
    }
}

struct CleanOutputCase {
    const char* behaviour;
    std::string board;
    Arguments options;
    std::vector<std::string> values;  // the set every format must name
};

// In the second case 270 within 20 % spans 216 to 324, which 220 meets alone. 560 within 50 %
// spans 280 to 840, which 220 misses but two in series, 440, meet, so one value is enough once
// networks are allowed. The candidate list names 6800 twice on purpose of the case: a duplicate
// must do no harm.
const CleanOutputCase kCleanOutputCases[] = {
    // The board's own value serves it exactly; a worse set was once reported as proven.
    {"one row served by its own value", "Reference,Value,Allow\nR1,392,50\n", {}, {"392"}},
    // Excluding a set the solver had already ruled out once printed a solver message.
    {"a set excluded twice with networks",
     "Reference,Value,Allow\nR1,560,50\nR2,270,20\n",
     {"--values", "6800,82000,6800,220,100", "--networks"},
     {"220"}},  // 220 + 220 serves 560, 220 alone 270
};

// Every format parses, nothing reaches standard error, and the set is proven with its ties.
TEST(ConsolidateCommand, OutputStaysCleanAndSaysTheTiesWereSettled)
{
    // The cases run in one test, so each check carries the case's description to tell which one
    // failed.
    for (const CleanOutputCase& c : kCleanOutputCases) {
        const TemporaryFile board(c.board);
        const auto run = [&](const char* format) {
            Arguments options = c.options;
            options.insert(options.end(), {"--format", format});
            const CalcRun calc = Consolidate(board.Path(), options);
            EXPECT_EQ(calc.exitStatus, 0) << c.behaviour << ", " << format;
            EXPECT_EQ(calc.err, "") << c.behaviour << ", " << format;
            return calc.out;
        };
        const Json json = Json::parse(run("json"));
        EXPECT_TRUE(json["proven"].get<bool>()) << c.behaviour;
        EXPECT_TRUE(json["tiesSettled"].get<bool>()) << c.behaviour;
        // Compares the whole list, so an extra value fails the case as much as a wrong one.
        EXPECT_EQ(json["values"].get<std::vector<std::string>>(), c.values) << c.behaviour;
        const std::vector<std::string> csv = LinesOf(run("csv"));
        ASSERT_EQ(csv.size(), json["rows"].size() + 1) << c.behaviour;
        EXPECT_EQ(csv[0], kCsvHeader) << c.behaviour;
        for (size_t r = 1; r < csv.size(); ++r) EXPECT_EQ(CsvCells(csv[r]).size(), 11u) << csv[r];
        const std::vector<std::string> table = LinesOf(run("table"));
        ASSERT_GE(table.size(), 2u) << c.behaviour;
        EXPECT_TRUE(table[0].ends_with("proven smallest")) << table[0];
    }
}

// Real parts lists carry no allowance: the sweep shows what each would save, as separate runs
// with --allow would.
TEST(ConsolidateCommand, TheSweepAgreesWithSeparateRuns)
{
    // Nine different lines: a line is told apart by value, footprint and tolerance, so 10k counts
    // three times, as 0603 at 1 %, 0603 at 5 % and 0402 at 1 %.
    const TemporaryFile board("Reference,Value,Footprint,Tolerance\n"
                              "\"R1,R2\",10k,0603,1%\nR3,9k76,0603,5%\nR4,10k,0402,1%\nR5,4k7,0603,1%\n"
                              "R6,4k87,0603,1%\nR7,5k1,0603,5%\nR8,22k,0603,1%\nR9,20k,0603,5%\nR10,10k,0603,5%\n");
    const CalcRun sweep = Consolidate(board.Path(), {"--sweep", "--format", "json"});
    ASSERT_EQ(sweep.exitStatus, 0) << sweep.err;
    const Json points = Json::parse(sweep.out)["sweep"];
    ASSERT_EQ(points.size(), 6u);
    std::vector<int> lines;
    for (const Json& point : points) {
        // The allowance is passed on as the JSON writes it, so the separate run works with the
        // same number as the sweep's point.
        const std::string allowance = point["allowPct"].dump();
        const CalcRun single = Consolidate(board.Path(), {"--allow", allowance, "--format", "json"});
        ASSERT_EQ(single.exitStatus, 0) << single.err;
        const Json run = Json::parse(single.out);
        EXPECT_EQ(point["linesAfter"], run["linesAfter"]) << allowance << " %";
        EXPECT_EQ(point["valuesAfter"], run["valuesAfter"]) << allowance << " %";
        EXPECT_TRUE(point["proven"].get<bool>()) << allowance << " %";
        lines.push_back(point["linesAfter"].get<int>());
    }
    // 0 % merges only the 1 % and 5 % 10k of 0603 (9 lines before); 20 % leaves 0603 three values
    // (4k7 to 5k1, 9k76 and 10k, 20k and 22k) and 0402 its 10k.
    EXPECT_EQ(lines.front(), 8);
    // Three values in 0603 and one in 0402 make four lines, since parts in different footprints
    // are not merged.
    EXPECT_EQ(lines.back(), 4);
    // Read from the back the counts must rise or stay equal, which means that a larger allowance
    // never needs more lines than a smaller one.
    EXPECT_TRUE(std::is_sorted(lines.rbegin(), lines.rend()));
}

// A short series serves the board only from some allowance on: the points below say so, and the
// run still succeeds.
TEST(ConsolidateCommand, TheSweepShowsWhereTheCandidatesStartToServe)
{
    // Of the E6 values 10k is the closest to 11k, off by 1 / 11 or about 9.1 %; 15k is off by 36
    // %. R2 therefore decides from which allowance on the board can be served.
    const TemporaryFile board("Reference,Value\nR1,4k7\nR2,11k\n");
    const CalcRun sweep = Consolidate(board.Path(), {"--sweep", "--values", "e6", "--format", "json"});
    ASSERT_EQ(sweep.exitStatus, 0) << sweep.err;
    const Json points = Json::parse(sweep.out)["sweep"];
    ASSERT_EQ(points.size(), 6u);
    for (const Json& point : points) {
        // The checks below split the points at 10, which fits as long as the sweep has no point
        // between 9.1 % and 10 %. A point that cannot be served has a null count and is not called
        // proven.
        const double allowance = point["allowPct"].get<double>();
        // 11k is 9 % above 10k, and 4k7 is an E6 value.
        EXPECT_EQ(point["linesAfter"].is_null(), allowance < 10) << allowance << " %";
        EXPECT_EQ(point["proven"].get<bool>(), allowance >= 10) << allowance << " %";
    }
}

struct BadConsolidateCase {
    const char* behaviour;
    std::string board;  // the parts list's text
    Arguments options;
    const char* named;  // in the error line
};

const BadConsolidateCase kBadCases[] = {
    {"the only resistor's value does not read: its line and row", "Ref,Value\nC1,1u\nR2,4k7k\n", {}, "line 3: (R2)"},
    {"the only resistor's allowance is above 50 %: its row", "Ref,Value,Allow\nR1,1k,60\n", {}, "line 2: (R1)"},
    {"a file without a value column", "Ref,Footprint\nR1,0603\n", {}, "Value column"},
    {"--allow above 50 %", "Ref,Value\nR1,1k\n", {"--allow", "60"}, "--allow"},
    {"--time-limit of 0", "Ref,Value\nR1,1k\n", {"--time-limit", "0"}, "--time-limit"},
    {"an unknown format", "Ref,Value\nR1,1k\n", {"--format", "xml"}, "--format"},
    {"a sweep that would write a parts list", "Ref,Value\nR1,1k\n", {"--sweep", "--write-parts", "out.csv"}, "--sweep"},
    {"a candidate selection that does not read", "Ref,Value\nR1,1k\n", {"--values", "e7"}, "--values"},
};

TEST(ConsolidateCommand, BadInputExits2WithOneLineNamingIt)
{
    for (const BadConsolidateCase& c : kBadCases) {
        const TemporaryFile board(c.board);
        const CalcRun run = Consolidate(board.Path(), c.options);
        EXPECT_EQ(run.exitStatus, 2) << c.behaviour;
        EXPECT_EQ(run.out, "") << c.behaviour;
        // Counts lines instead of looking for text, so a second message, such as a notice printed
        // before the error, fails the case.
        EXPECT_EQ(LinesOf(run.err).size(), 1u) << c.behaviour << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.behaviour << ": " << run.err;
    }
    // A file that cannot be opened is bad input as well, and the line must name the path that was
    // given.
    const CalcRun missing = RunCalc({"consolidate", "/nonexistent/board.csv"});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.err.find("/nonexistent/board.csv"), std::string::npos) << missing.err;
}

// One row that does not read costs the user that row only: the run goes on with a line on
// standard error for it, and the JSON lists it with what else was set apart.
TEST(ConsolidateCommand, RowsThatDoNotReadAreSkippedWithANotice)
{
    const TemporaryFile board("Ref,Value,Footprint\nR1,1k,0603\nR2,4k7k,0603\n\"R3,R1\",2k,0603\nR4,0R,0603\n"
                              "R5,DNP,0603\nC1,1u,0603\n\"R6,C2\",1k,0603\n");
    const CalcRun table = Consolidate(board.Path(), {});
    EXPECT_EQ(table.exitStatus, 0) << table.err;
    const std::vector<std::string> notices = LinesOf(table.err);
    // Three of the rows earn a line: the unreadable value, the repeated reference and the mixed
    // row. The jumper, the unfitted part and the capacitor are set apart without one and show up
    // in the table's totals.
    ASSERT_EQ(notices.size(), 3u) << table.err;
    EXPECT_NE(notices[0].find("line 3 (R2): skipped, cannot read the value '4k7k'"), std::string::npos) << notices[0];
    EXPECT_NE(notices[1].find("line 4 (R3,R1): skipped, R1 is listed twice, also on line 2"), std::string::npos)
        << notices[1];
    EXPECT_NE(notices[2].find("line 8: (R6,C2) C2 is no resistor"), std::string::npos) << notices[2];
    // The two unreadable rows are R2 and the one that lists R1 again. The mixed row is in none of
    // these counts, since its resistor R6 stays in the run.
    EXPECT_NE(table.out.find("Rows skipped: 1 do-not-populate, 1 jumper, 1 of other parts, 2 unreadable"),
              std::string::npos)
        << table.out;

    const CalcRun run = Consolidate(board.Path(), {"--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Json listing = Json::parse(run.out);
    // What is left to consolidate is R1 and R6. R3 is lost along with its row, although only R1
    // was the repeated reference.
    EXPECT_EQ(listing["positionsBefore"], 2);
    // In file order: R2, the row of R3 and R1, then the capacitor, which is why index 2 is the
    // other part. Jumpers and unfitted parts have lists of their own.
    ASSERT_EQ(listing["skipped"].size(), 3u);
    EXPECT_EQ(listing["skipped"][0]["line"], 3);
    EXPECT_EQ(listing["skipped"][0]["references"], "R2");
    EXPECT_EQ(listing["skipped"][0]["kind"], "unreadable");
    EXPECT_EQ(listing["skipped"][2]["kind"], "otherPart");
    ASSERT_EQ(listing["jumpers"].size(), 1u);
    EXPECT_EQ(listing["jumpers"][0]["references"], "R4");
    ASSERT_EQ(listing["notFitted"].size(), 1u);
    EXPECT_EQ(listing["notFitted"][0]["line"], 6);
    // The mixed row is a notice and not a skipped row, because part of it was used.
    ASSERT_EQ(listing["notices"].size(), 1u);
    EXPECT_EQ(listing["notices"][0]["line"], 8);
}

TEST(ConsolidateCommand, PositionsNoCandidateServesExit1NamingEachWithItsNearest)
{
    // R2 is served by 1k2 exactly. R1 allows 1 ohm either way and the closest candidate is 200
    // away; R3 allows 16.5 ohms, with 4k7 off by 1400 and 1k2 by 2100, so 4K7 is the nearest to be
    // named.
    const TemporaryFile board("Ref,Value,Allow\nR1,1k,0.1\nR2,1k2,1\nR3,3k3,0.5\n");
    const CalcRun run = Consolidate(board.Path(), {"--values", "1k2,4k7"});
    // Status 1 keeps this apart from the 2 of bad input: everything was read, but the candidates
    // give no answer.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = LinesOf(run.err);
    // One line for each position that is not served, so R2 must not appear; the two indices below
    // rely on this count.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_NE(lines[0].find("(R1)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("nearest is 1K2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("(R3)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("nearest is 4K7"), std::string::npos) << lines[1];
}

// Values no series holds, kept at 0 %, must keep every digit through a saved board and back.
TEST(ConsolidateCommand, ASavedBoardReadsBackWithItsValues)
{
    const TemporaryFile board("Ref,Value,Allow\nR1,12345,0\nR2,1R23456,0\nR3,4k7,0\n");
    const CalcRun first = Consolidate(board.Path(), {"--format", "csv"});
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    // The value, the chosen resistor and the result all keep five digits, and the empty cell is
    // r2. Rounding to 12K3 would already break the 0 % allowance.
    EXPECT_NE(first.out.find("R1,12K345,0,no,single,12K345,,12345,0"), std::string::npos) << first.out;
    // The CSV listing is itself a readable parts list: its references, value and allow_pct columns
    // are recognised on the way back in.
    const TemporaryFile saved(first.out);
    const CalcRun second = Consolidate(saved.Path(), {"--format", "csv"});
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    // Equality of the whole text shows that saving and reading again changes nothing, neither the
    // values nor the allowances or the order of rows.
    EXPECT_EQ(second.out, first.out);
}

// The saved parts list reads back to the values the run chose, and the changes name each
// position that changed; the parts list itself is never written over.
TEST(ConsolidateCommand, WritesThePartsListBackWithItsNewValues)
{
    // Combines what exported lists contain: a line before the header, semicolons as separators,
    // CRLF line ends, a quoted list and a range of references, and a capacitor that is no
    // candidate for change.
    const std::string text = "\"Source:\",\"amp.kicad_sch\"\r\nRef;Value;Allow;Footprint\r\n\"R1,R2\";4k7;5;R_0603\r\n"
                             "R3;4k99;5;R_0603\r\nR4-R5;10k;;R_0402\r\nR6;9k76;5;R_0402\r\nC1;100n;;C_0603\r\n";
    const TemporaryFile board(text);
    // Both files start empty and lend their paths to the run, which fills them; an existing file
    // is accepted as a target.
    const TemporaryFile parts("");
    const TemporaryFile changes("");
    const CalcRun run = Consolidate(
        board.Path(), {"--format", "json", "--write-parts", parts.Path(), "--write-changes", changes.Path()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Json listing = Json::parse(run.out);

    const CalcRun again = Consolidate(parts.Path(), {"--format", "json", "--allow", "0"});
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    const Json saved = Json::parse(again.out);
    // The loop pairs rows of the two listings by index, so their numbers must agree first.
    ASSERT_EQ(saved["rows"].size(), listing["rows"].size());
    bool changed = false;
    for (size_t r = 0; r < listing["rows"].size(); ++r) {
        // The value read from the saved list must be the r1 that the first run chose for the same
        // row.
        EXPECT_EQ(saved["rows"][r]["value"], listing["rows"][r]["r1"]) << r;
        changed = changed || listing["rows"][r]["value"] != listing["rows"][r]["r1"];
    }
    ASSERT_TRUE(changed) << "the board must change for the check to mean something";
    // The different values counted in the saved list before any new choice must be as many as the
    // first run announced as its outcome.
    EXPECT_EQ(saved["valuesBefore"], listing["valuesAfter"]);
    std::ifstream changesFile(changes.Path());
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string changesText((std::istreambuf_iterator<char>(changesFile)), std::istreambuf_iterator<char>());
    const std::vector<std::string> lines = LinesOf(changesText);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "reference,old,new,package,error_pct");
    ASSERT_GT(lines.size(), 1u);
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> cells = CsvCells(lines[l]);
        ASSERT_EQ(cells.size(), 5u) << lines[l];
        // Cells 1 and 2 are the old and the new value. A position that keeps its value must not be
        // listed, and a new value has to come from the chosen set.
        EXPECT_NE(cells[1], cells[2]) << lines[l];
        EXPECT_NE(std::find(listing["values"].begin(), listing["values"].end(), cells[2]), listing["values"].end())
            << lines[l];
    }

    // Either option given the board's own path must be refused with status 2, before anything is
    // written to it.
    for (const char* option : {"--write-parts", "--write-changes"}) {
        const CalcRun refused = Consolidate(board.Path(), {option, board.Path()});
        EXPECT_EQ(refused.exitStatus, 2) << option;
        EXPECT_NE(refused.err.find("is the parts list read"), std::string::npos) << refused.err;
    }
    std::ifstream kept(board.Path());
    const std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // Read after the accepted run and both refused ones, and compared as a whole, so the CRLF ends
    // and the line before the header must have survived too.
    EXPECT_EQ(keptText, text);
}

TEST(ConsolidateCommand, AStockListIsTheOnlySourceOfValues)
{
    const TemporaryFile stock("value,tolerance\n1k,1%\n2k2,1%\n4k7,1%\n10k,1%\n");
    const TemporaryFile board(kBoard);
    const CalcRun run = Consolidate(board.Path(), {"--values", stock.Selection(), "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Json listing = Json::parse(run.out);
    for (const Json& value : listing["values"]) {
        // 49K9 is not in the stock list but belongs to R6, which the board marks as kept, so it
        // may appear beside the four stocked values. Names are compared in the program's own
        // spelling, with a capital K.
        EXPECT_TRUE(value == "1K" || value == "2K2" || value == "4K7" || value == "10K" || value == "49K9") << value;
    }
}

}  // namespace
}  // namespace zorvik
