/*
 * Runs the calculator's command line through RunCalc and compares its printed table with the
 * engine's own results for the same request. Column positions are read off the header line, and
 * cells are then cut from each row at those positions, so the widths themselves are not fixed
 * here. The other two tests cover what surrounds the rows: the message when nothing matches, and a
 * full listing without a closing count.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/networks/NetResult.h"
#include "engine/values/ValueText.h"
#include "tests/cli/CalcProcess.h"
#include "tests/cli/EngineResults.h"

using namespace zorvik;

namespace {

std::string Printed(const char* format, double number)
{
    char text[400];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// The cell of a right-aligned column, which ends where its title ends.
std::string RightAlignedCell(const std::string& line, size_t end)
{
    // When no blank precedes the cell, rfind gives npos, and npos + 1 wraps to 0, so the cell
    // starts at the line's beginning. With end 5 and "12" in places 3 and 4, the blank is at 2 and
    // substr(3, 2) returns "12".
    const size_t start = line.rfind(' ', end - 1);
    return line.substr(start + 1, end - start - 1);
}

TEST(TableOutput, ShowsTheResultsListColumnsWithNumbersRightAligned)
{
    const CalcRun run = RunCalc({"4k7", "--nets", "nearest,all", "--limit", "25"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const EngineResults engine(NetNearest | kAllTwoAndThreeResistorShapes, 4700, AllIndices());
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 1 + 25 + 1u);

    const std::string& header = lines[0];
    const std::vector<std::string> titles{"#", "Value", "Delta", "R1", "R2", "R3", "Net"};
    size_t previous = 0;
    for (const std::string& title : titles) {
        // Searching on from the previous title's end checks the order of the titles as well as
        // their presence.
        const size_t at = header.find(title, previous);
        ASSERT_NE(at, std::string::npos) << title << " in " << header;
        previous = at + title.size();
    }
    const size_t rankEnd = header.find('#') + 1;
    const size_t valueEnd = header.find("Value") + 5;
    const size_t deltaEnd = header.find("Delta") + 5;
    const size_t r1Start = header.find("R1");
    const size_t netStart = header.find("Net");

    for (size_t n = 0; n < 25; ++n) {
        SCOPED_TRACE(lines[n + 1]);
        const std::string& line = lines[n + 1];
        const NetResult& expected = engine.Results()[n];
        EXPECT_EQ(RightAlignedCell(line, rankEnd), std::to_string(n + 1));
        EXPECT_EQ(RightAlignedCell(line, valueEnd), Printed("%.9f", expected.value));
        EXPECT_EQ(RightAlignedCell(line, deltaEnd), Printed("%2.9f", expected.delta));
        // R1 is left-aligned, so its cell runs from the title's first letter to the next blank.
        EXPECT_EQ(line.substr(r1Start, line.find(' ', r1Start) - r1Start), BaseValueLabel(expected.r1));
        // Net is compared up to the line's end because a network's name may contain blanks, so
        // trailing blanks would fail too.
        EXPECT_EQ(line.substr(netStart), NetTypeName(expected.type));
    }
    EXPECT_EQ(lines.back(),
              "Showing 25 of " + std::to_string(engine.Results().size()) + " results; --limit 0 prints all.");
}

TEST(TableOutput, SaysSoWhenNoNetworkMatches)
{
    // E6 offers nothing from 1k1 to 1k4: R2 has no value to pair with.
    const CalcRun run = RunCalc({"4k7", "--nets", "series", "--r1", "1k", "--r2", "e6:1k1..1k4"});
    // Finding no network is a normal outcome: status 0, and the message goes to standard output,
    // not to the error stream.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "No network matches: the selected shapes and values gave no result.\n");
}

TEST(TableOutput, ACompleteListingHasNoCountLine)
{
    const CalcRun run = RunCalc({"4k7", "--nets", "nearest", "--r1", "e6:1k..10k"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out).size(), 1 + 6 + 1u);  // header, 1K to 6K8, 10K
}

}  // namespace
