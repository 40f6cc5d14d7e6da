#include <gtest/gtest.h>

#include "CalcProcess.h"

namespace {

// parallel and series over all 217 values: 23,653 pairs each.
constexpr size_t kPairResults = 2 * 23653;

struct LimitCase {
    std::vector<std::string> limitArguments;
    size_t listed;
};

class Limit : public testing::TestWithParam<LimitCase> {};

TEST_P(Limit, ListsThatManyResults) {
    std::vector<std::string> arguments{"4k7", "--nets", "parallel,series", "--format", "csv"};
    arguments.insert(arguments.end(), GetParam().limitArguments.begin(), GetParam().limitArguments.end());
    const CalcRun run = RunCalc(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out).size(), 1 + GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Counts, Limit,
                         testing::Values(LimitCase{{}, 1000}, LimitCase{{"--limit", "1"}, 1},
                                         LimitCase{{"--limit=37"}, 37}, LimitCase{{"--limit", "0"}, kPairResults},
                                         LimitCase{{"--limit", "1000000"}, kPairResults}));

TEST(HelpAndVersion, PrintToStandardOutputAndSucceed) {
    const CalcRun help = RunCalc({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    for (const char* text : {"Usage: zorvik-calc", "REQUIRED", "--nets", "--r1", "--r2", "--r3", "--limit", "--format",
                             "--timing", "--version", "series-parallel", "\"(R1 + R2) || R3\"", "(code 64)",
                             "e12:1k.."}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(RunCalc({"-h"}).out, help.out);

    const CalcRun version = RunCalc({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, "zorvik-calc " ZORVIK_VERSION "\n");
}

TEST(Timing, LinesGoToStandardErrorOnlyWhenAsked) {
    const std::vector<std::string> request{"4k7", "--nets", "series,parallel3", "--r1", "e6", "--format", "csv"};
    const CalcRun quiet = RunCalc(request);
    ASSERT_EQ(quiet.exitStatus, 0);
    EXPECT_EQ(quiet.err, "");

    std::vector<std::string> timed = request;
    timed.push_back("--timing");
    const CalcRun run = RunCalc(timed);
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, quiet.out);
    const std::vector<std::string> lines = LinesOf(run.err);
    ASSERT_EQ(lines.size(), 4u) << run.err;
    EXPECT_EQ(lines[0].rfind("RnR calculation: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("RpRpR calculation: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Sort results: ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Time for Calc resistors: ", 0), 0u);
}

}  // namespace
