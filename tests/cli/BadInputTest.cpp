/*
 * Starts the calculator once per table row with a command line it must refuse, and checks how it
 * refuses. A row pairs the arguments with a text the error line has to contain; RunCalc returns
 * the exit status and both output streams, and one parameterised test body judges them all. The
 * row's description also becomes part of the test's name through CaseName, so two descriptions
 * must still differ once their blanks and punctuation have turned into underscores. Rows share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "tests/cli/CalcProcess.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

struct BadInputCase {
    const char* what;
    // An empty list runs the program with no argument at all, which is a different case from {""},
    // one argument that is an empty string.
    std::vector<std::string> arguments;
    const char* namedArgument;  // must appear in the error line
};

// GoogleTest prints a parameter through this operator; without it, a failed row would be shown as
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadInputCase& badCase)
{
    return out << badCase.what;
}

class BadInput : public testing::TestWithParam<BadInputCase> { };

TEST_P(BadInput, ExitsWithStatus2AndOneLineOnStandardErrorOnly)
{
    const CalcRun run = RunCalc(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    // This has to stop the test: for an empty text size() - 1 wraps round to npos, which is also
    // what find returns, so the next check would pass.
    ASSERT_FALSE(run.err.empty());
    // The first line break must be the last character: "a\nb\n" has its first at 1 and its last at
    // 3 and fails, and a text without any break gives npos and fails too.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // exactly one line
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // the prefix.
    EXPECT_EQ(run.err.rfind("zorvik-calc: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(GetParam().namedArgument), std::string::npos) << run.err;
}

// Option rows start with a good REQUIRED, 4k7, so that the option is what gets refused. The
// expected name is the long one even where a row types -n. The 400 nines exceed the largest
// double, about 1.8e308, and the repeated --format puts its good value first to show that the last
// one is judged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadInputCase{"no REQUIRED", {}, "REQUIRED"}, BadInputCase{"REQUIRED with a blank", {"4 7"}, "REQUIRED"},
        BadInputCase{"REQUIRED with a foreign separator", {"4,7"}, "REQUIRED"},
        BadInputCase{"negative REQUIRED", {"-5"}, "REQUIRED"},
        BadInputCase{"REQUIRED with an exponent", {"1e3"}, "REQUIRED"},
        BadInputCase{"REQUIRED with two separators", {"4.7.1"}, "REQUIRED"},
        BadInputCase{"REQUIRED with two multipliers", {"4k7m"}, "REQUIRED"},
        BadInputCase{"an empty REQUIRED", {""}, "REQUIRED"},
        BadInputCase{"REQUIRED of a separator alone", {"."}, "REQUIRED"},
        BadInputCase{"REQUIRED of a multiplier alone", {"k"}, "REQUIRED"},
        BadInputCase{"REQUIRED of a separator and a multiplier", {".M"}, "REQUIRED"},
        BadInputCase{"REQUIRED too large for a double", {std::string(400, '9')}, "REQUIRED"},
        BadInputCase{"a second REQUIRED", {"4k7", "5"}, "5"},
        BadInputCase{"an unknown option", {"4k7", "--bogus"}, "--bogus"},
        BadInputCase{"an option without its value", {"4k7", "--limit"}, "--limit"},
        BadInputCase{"an option whose last value is bad", {"4k7", "--format", "csv", "--format", "xml"}, "--format"},
        BadInputCase{"a value for the --timing flag", {"4k7", "--timing=yes"}, "--timing"},
        BadInputCase{"an unknown shape", {"4k7", "--nets", "series,triangle"}, "--nets"},
        BadInputCase{"an empty shape", {"4k7", "-n", "series,"}, "--nets"},
        BadInputCase{"no shape", {"4k7", "--nets", ""}, "--nets"},
        BadInputCase{"a shape in capitals", {"4k7", "--nets", "SERIES"}, "--nets"},
        BadInputCase{"an unknown series", {"4k7", "--r1", "e7"}, "--r1"},
        BadInputCase{"an unknown series with a range", {"4k7", "--r1", "e7:1k.."}, "--r1"},
        BadInputCase{"a series with a colon but no range", {"4k7", "--r1", "e12:1k"}, "--r1"},
        BadInputCase{"an unreadable bound", {"4k7", "--r1", "e12:1x..10k"}, "--r1"},
        BadInputCase{"MIN above MAX", {"4k7", "--r2", "e12:10k..1k"}, "--r2"},
        BadInputCase{"a value above the stock range", {"4k7", "--r1", "4k7,1.5G"}, "--r1"},
        BadInputCase{"a value below the stock range", {"4k7", "--r3", "0.005"}, "--r3"},
        BadInputCase{"a value of no ohms", {"4k7", "--r2", "k"}, "--r2"},
        BadInputCase{
            "a stock file that is missing", {"4k7", "--r2", "@/nonexistent-folder-of-zorvik/drawer.txt"}, "--r2"},
        BadInputCase{"an empty list item", {"4k7", "--r1", "4k7,,10k"}, "--r1"},
        BadInputCase{"an empty selection", {"4k7", "--r2", ""}, "--r2"},
        BadInputCase{"r1 for R1 itself", {"4k7", "--r1", "r1"}, "--r1"},
        BadInputCase{"r2 for R1, a later position", {"4k7", "--r1", "r2"}, "--r1"},
        BadInputCase{"r3 for R3 itself", {"4k7", "--r3", "r3", "-n", "series3"}, "--r3"},
        BadInputCase{"r4 for R2", {"4k7", "--r2", "r4"}, "--r2"},
        BadInputCase{"a negative limit", {"4k7", "--limit=-1"}, "--limit"},
        BadInputCase{"a fractional limit", {"4k7", "--limit", "1.5"}, "--limit"},
        BadInputCase{"a limit with a sign", {"4k7", "--limit", "+5"}, "--limit"},
        BadInputCase{"a word for the limit", {"4k7", "--limit", "all"}, "--limit"},
        BadInputCase{"an empty limit", {"4k7", "--limit", ""}, "--limit"},
        BadInputCase{"a limit beyond any count", {"4k7", "--limit", "99999999999999999999999"}, "--limit"},
        BadInputCase{"a limit of 0 with a four-resistor shape", {"4k7", "--nets", "four", "--limit", "0"}, "--limit"},
        BadInputCase{"a limit above 100000 with a four-resistor shape",
                     {"4k7", "--nets", "series,pairs-series", "--limit", "100001"},
                     "--limit"},
        BadInputCase{"an unreadable R4 selection", {"4k7", "--nets", "four", "--r4", "e12:1x.."}, "--r4"},
        BadInputCase{"a four-resistor shape in capitals", {"4k7", "--nets", "Series4"}, "--nets"},
        BadInputCase{"an unknown format", {"4k7", "--format", "xml"}, "--format"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return CaseName(info.param.what); });

}  // namespace
