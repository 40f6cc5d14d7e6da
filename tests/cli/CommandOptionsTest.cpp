/*
 * Runs the calculator with accepted and refused command lines and holds its options to their
 * rules: how many results a limit lists, which of several repeated options counts, what help and
 * version print, how parser errors are worded and where timing lines go. Results are checked by
 * counting CSV lines or by comparing two runs, while parser errors and the version are compared as
 * whole texts, so new wording in the program has to be entered here too. Each test starts its own
 * processes and leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include "tests/cli/CalcProcess.h"

using namespace zorvik;

namespace {

// parallel and series over all 217 values: 23,653 pairs each.
constexpr size_t kPairResults = 2 * 23653;

struct LimitCase {
    std::vector<std::string> limitArguments;
    // Counts results without the CSV header, which the test adds itself.
    size_t listed;
};

class Limit : public testing::TestWithParam<LimitCase> { };

TEST_P(Limit, ListsThatManyResults)
{
    std::vector<std::string> arguments{"4k7", "--nets", "parallel,series", "--format", "csv"};
    // The row's limit goes last, behind a request that is the same for all rows, so the line
    // counts differ through the limit alone.
    arguments.insert(arguments.end(), GetParam().limitArguments.begin(), GetParam().limitArguments.end());
    const CalcRun run = RunCalc(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out).size(), 1 + GetParam().listed);
}

// No limit means 1000 and 0 means no limit. A limit above the number of results lists them all:
// 217 values form 217 * 218 / 2 = 23,653 pairs per shape, 47,306 for the two.
INSTANTIATE_TEST_SUITE_P(Counts, Limit,
                         testing::Values(LimitCase{{}, 1000}, LimitCase{{"--limit", "1"}, 1},
                                         LimitCase{{"--limit=37"}, 37}, LimitCase{{"--limit", "0"}, kPairResults},
                                         LimitCase{{"--limit", "3", "--limit", "1"}, 1},
                                         LimitCase{{"--limit", "1000000"}, kPairResults}));

TEST(HelpAndVersion, PrintToStandardOutputAndSucceed)
{
    const CalcRun help = RunCalc({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    for (const char* text :
         {"Usage: zorvik-calc", "REQUIRED", "--nets", "--r1", "--r2", "--r3", "--limit", "--format", "--timing",
          "--version", "series-parallel", "\"(R1 + R2) || R3\"", "(code 64)", "e12:1k.."}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(RunCalc({"-h"}).out, help.out);

    const CalcRun version = RunCalc({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.err, "");
    // The literals around ZORVIK_VERSION are joined to it by the compiler, so the macro must
    // expand to a string literal.
    EXPECT_EQ(version.out, "zorvik-calc " ZORVIK_VERSION "\n");
}

// `last` is the request that `repeated` must amount to once the overridden options are dropped.
struct RepeatedOptionCase {
    std::vector<std::string> repeated;
    std::vector<std::string> last;
};

class RepeatedOption : public testing::TestWithParam<RepeatedOptionCase> { };

TEST_P(RepeatedOption, TheLastOneCounts)
{
    std::vector<std::string> repeated{"4k7", "--limit", "5"};
    repeated.insert(repeated.end(), GetParam().repeated.begin(), GetParam().repeated.end());
    std::vector<std::string> last{"4k7", "--limit", "5"};
    last.insert(last.end(), GetParam().last.begin(), GetParam().last.end());
    const CalcRun run = RunCalc(repeated);
    // Two refused runs could agree by both printing nothing, so the status is checked before the
    // outputs are compared.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, RunCalc(last).out);
}

// The final row drops --r2 altogether from `last`, so it also holds that r1 is what --r2 means for
// parallel when it is not given.
INSTANTIATE_TEST_SUITE_P(
    Options, RepeatedOption,
    testing::Values(RepeatedOptionCase{{"--format", "csv", "--format", "json"}, {"--format", "json"}},
                    RepeatedOptionCase{{"-n", "series", "--nets", "nearest"}, {"--nets", "nearest"}},
                    RepeatedOptionCase{{"--r1", "e6", "-n", "series", "--r1=4k7,10k"},
                                       {"-n", "series", "--r1=4k7,10k"}},
                    RepeatedOptionCase{{"--r2", "1k", "--r2", "r1", "-n", "parallel"}, {"-n", "parallel"}}));

struct ParserErrorCase {
    std::vector<std::string> arguments;
    // Holds neither the program's name nor the line break; the test puts both around it and
    // compares the whole of standard error.
    std::string message;
};

class ParserError : public testing::TestWithParam<ParserErrorCase> { };

// The argument parser finds these; the line must still be the program's own words.
TEST_P(ParserError, IsReportedInTheProgramsWords)
{
    const CalcRun run = RunCalc(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "zorvik-calc: " + GetParam().message + "\n");
}

// Starts with the colon because the refused argument is put in front of it. It spells out the
// accepted options, so a new option changes this text too.
const char* const kNotExpected = ": not expected; accepted: one REQUIRED value and the options -n/--nets, --r1, --r2, "
                                 "--r3, --r4, --limit, --format, "
                                 "--timing, -h/--help, --version";

// An option is named as it was typed: -n stays -n here and is not turned into --nets. The
// std::string around "--bogus" and "2" is needed because two C strings cannot be added.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParserError,
    testing::Values(ParserErrorCase{{},
                                    "REQUIRED: missing; give the required resistance, such as 4k7, 4.7k, 4700 or 2M2"},
                    ParserErrorCase{{"4k7", "--limit"}, "--limit: needs a value N; see zorvik-calc --help"},
                    ParserErrorCase{{"4k7", "--nets="}, "--nets: needs a value LIST; see zorvik-calc --help"},
                    ParserErrorCase{{"4k7", "-n"}, "-n: needs a value LIST; see zorvik-calc --help"},
                    ParserErrorCase{{"4k7", "--timing=no"}, "--timing: takes no value; write --timing alone"},
                    ParserErrorCase{{"--version=x"}, "--version: takes no value; write --version alone"},
                    ParserErrorCase{{"--bogus"}, std::string("--bogus") + kNotExpected},
                    ParserErrorCase{{"4k7", "--limit", "1", "2"}, std::string("2") + kNotExpected}));

TEST(Help, ShowsRequiredAsRequired)
{
    const CalcRun help = RunCalc({"--help"});
    EXPECT_NE(help.out.find("Usage: zorvik-calc [OPTIONS] REQUIRED\n"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("[REQUIRED]"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("REQUIRED REQUIRED"), std::string::npos) << help.out;
}

// A script's author learns from the help alone which of two values stands as R1.
TEST(Help, StatesThePairRuleAndWhatNearestLists)
{
    const CalcRun help = RunCalc({"--help"});
    for (const char* text :
         {"Every two values the R1 and R2 lists allow form one pair, each value in a position whose\n"
          "list holds it; when both ways round are allowed, the larger value is R1.",
          "nearest lists every R1 value, best first."}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
}

TEST(Timing, LinesGoToStandardErrorOnlyWhenAsked)
{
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
    // Two shapes give one line each, followed by the sorting and the total, which makes four. The
    // test must stop on another count, since the lines are indexed below; just their beginnings
    // are compared because the times vary.
    ASSERT_EQ(lines.size(), 4u) << run.err;
    EXPECT_EQ(lines[0].rfind("RnR calculation: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("RpRpR calculation: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Sort results: ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Time for Calc resistors: ", 0), 0u);
}

}  // namespace
