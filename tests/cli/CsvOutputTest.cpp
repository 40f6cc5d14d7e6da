/*
 * Runs the calculator with csv output and checks what it prints. The first test sets each line of
 * a full calculation beside the line that EngineResults gives for the same target; the other two
 * compare short outputs with literal text.
 */
#include <gtest/gtest.h>

#include "engine/networks/NetResult.h"
#include "tests/cli/CalcProcess.h"
#include "tests/cli/EngineResults.h"

using namespace zorvik;

namespace {

TEST(CsvOutput, EveryLineOfTheFullCalculationMatchesTheEngine)
{
    const CalcRun run = RunCalc({"4700", "--limit", "0", "--format", "csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const EngineResults engine(kAllTwoAndThreeResistorShapes, 4700, AllIndices());
    const std::vector<std::string> lines = LinesOf(run.out);
    // The loop below reads lines[n + 1], so a wrong line count has to stop the test here.
    ASSERT_EQ(lines.size(), engine.Results().size() + 1);
    EXPECT_EQ(lines[0], "rank,value,delta,r1,r2,r3,net,tolerance");
    size_t mismatches = 0;
    for (size_t n = 0; n < engine.Results().size(); ++n) {
        // Result n stands on line n + 1, after the header. The count rises on each mismatch, but
        // only the first five are printed.
        if (lines[n + 1] != engine.CsvLine(n) && ++mismatches <= 5) {
            ADD_FAILURE() << "line " << n + 1 << ": " << lines[n + 1] << "\n  engine: " << engine.CsvLine(n);
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(CsvOutput, UnusedPositionsAreEmptyFields)
{
    const CalcRun run = RunCalc({"4k7", "--nets", "nearest", "--r1", "3k3,4k7", "--format", "csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The delta is value minus target: 3300 - 4700 = -1400.
    EXPECT_EQ(run.out,
              "rank,value,delta,r1,r2,r3,net,tolerance\n"
              "1,4700.000000000,0.000000000,4K7,,,Nearest R,5.00\n"
              "2,3300.000000000,-1400.000000000,3K3,,,Nearest R,5.00\n");
}

TEST(CsvOutput, NoMatchGivesTheHeaderAlone)
{
    // E6 offers nothing from 1k1 to 1k4: R2 has no value to pair with.
    const CalcRun run
        = RunCalc({"4k7", "--nets", "parallel,series", "--r1", "1k", "--r2", "e6:1k1..1k4", "--format", "csv"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "rank,value,delta,r1,r2,r3,net,tolerance\n");
}

}  // namespace
