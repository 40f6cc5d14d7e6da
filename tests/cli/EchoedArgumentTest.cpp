/*
 * Runs the calculator with an argument holding control characters and 100 nines, once for each
 * place listed at the bottom, and checks the error text: status 2, a single line, control bytes
 * shown as escapes, the long tail cut with an ellipsis. One test body serves all the places, so
 * another needs only one more EchoCase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/PrintableText.h"
#include "tests/cli/CalcProcess.h"

using namespace zorvik;

namespace {

// Clears the screen and would put the rest on a line of its own, were it printed as it is.
const std::string kHostile = "\x1b[2J\n" + std::string(100, '9');
// Ends in two of the nines to show that the cut falls after the escapes.
const std::string kHostileShown = "\\x1b[2J\\n99";

struct EchoCase {
    const char* what;
    std::vector<std::string> arguments;
};

std::ostream& operator<<(std::ostream& out, const EchoCase& echoCase)
{
    return out << echoCase.what;
}

class EchoedArgument : public testing::TestWithParam<EchoCase> { };

TEST_P(EchoedArgument, IsEscapedAndCutInTheErrorLine)
{
    const CalcRun run = RunCalc(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    // Empty text would pass the next check, since find and size() - 1 would both give npos.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // Where char is signed, the ellipsis has negative UTF-8 bytes; the cast keeps them above 0x20.
    for (char c : run.err.substr(0, run.err.size() - 1)) {
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != '\x7f') << Printable(run.err);
    }
    EXPECT_NE(run.err.find(kHostileShown), std::string::npos) << Printable(run.err);
    EXPECT_NE(run.err.find("…"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(std::string(kEchoedLength + 1, '9')), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Sites, EchoedArgument,
                         testing::Values(EchoCase{"REQUIRED", {kHostile}},
                                         EchoCase{"a shape", {"4k7", "--nets", "series," + kHostile}},
                                         EchoCase{"a listed value", {"4k7", "--r1", "4k7," + kHostile}},
                                         EchoCase{"a bound", {"4k7", "--r2", "e12:" + kHostile + ".."}},
                                         EchoCase{"a limit", {"4k7", "--limit", kHostile}},
                                         EchoCase{"a format", {"4k7", "--format", kHostile}},
                                         EchoCase{"a second REQUIRED", {"4k7", kHostile}}));

}  // namespace
