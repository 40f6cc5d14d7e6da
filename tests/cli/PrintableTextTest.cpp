/*
 * Tests how text from the command line is made fit to show in an error message, at two levels.
 * Printable is first called directly with single inputs and their expected form. Then zorvik-calc
 * itself runs with one hostile argument in different places, and its error line must show that
 * argument escaped and cut. Both levels rely on kEchoedLength as the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/support/PrintableText.h"
#include "tests/cli/CalcProcess.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

struct PrintableCase {
    const char* what;
    std::string argument;
    std::string shown;
};

std::ostream& operator<<(std::ostream& out, const PrintableCase& printableCase)
{
    return out << printableCase.what;
}

class PrintableArgument : public testing::TestWithParam<PrintableCase> { };

TEST_P(PrintableArgument, IsShownAsOnePrintableLine)
{
    EXPECT_EQ(Printable(GetParam().argument), GetParam().shown);
}

// Exactly as many characters as are shown whole; the cases below add to it or shorten it to reach
// either side of the limit.
const std::string kLongest(kEchoedLength, '9');

// C2 9B is well-formed UTF-8 but encodes a control character, so it is escaped while the letters
// stay. Its literal is split because \x9b would otherwise take the following 2 as a further hex
// digit. In the last case two places are left and \x1b needs four, so the whole escape gives way
// to the ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableArgument,
    testing::Values(PrintableCase{"plain text", "4k7,10k", "4k7,10k"},
                    PrintableCase{"a colour sequence", "\x1b[31m4k7", "\\x1b[31m4k7"},
                    PrintableCase{"line breaks and a tab", "4\n7\r\t", "4\\n7\\r\\t"},
                    PrintableCase{"a backslash", "4\\7", "4\\\\7"}, PrintableCase{"DEL", "\x7f", "\\x7f"},
                    PrintableCase{"the 8-bit CSI",
                                  "\xc2\x9b"
                                  "2J",
                                  "\\xc2\\x9b2J"},
                    PrintableCase{"UTF-8 letters", "4,7\xce\xa9 \xc3\xa4", "4,7\xce\xa9 \xc3\xa4"},
                    PrintableCase{"a byte that is not UTF-8", "4\xff", "4\\xff"},
                    PrintableCase{"a cut-off sequence", "4\xc3", "4\\xc3"},
                    PrintableCase{"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
                    PrintableCase{"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    PrintableCase{"the longest shown whole", kLongest, kLongest},
                    PrintableCase{"one character more", kLongest + "9", kLongest + "…"},
                    PrintableCase{"letters count, not bytes", std::string(kEchoedLength, 'k') + "\xce\xa9",
                                  std::string(kEchoedLength, 'k') + "…"},
                    PrintableCase{"an escape is never split", kLongest.substr(2) + "\x1b", kLongest.substr(2) + "…"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return CaseName(info.param.what); });

// Clears the screen and would put the rest on a line of its own, were it printed as it is.
const std::string kHostile = "\x1b[2J\n" + std::string(100, '9');
// Only the start of the echo: the escape byte and the line break in escaped form, then the first
// two nines.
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
    // As size() - 1 of an empty text equals npos, the next check could not notice a missing
    // message.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // Leaves out the final newline. The cast matters where char is signed: the bytes of the
    // ellipsis would be negative there and fail the comparison with 0x20.
    for (char c : run.err.substr(0, run.err.size() - 1)) {
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != '\x7f') << Printable(run.err);
    }
    EXPECT_NE(run.err.find(kHostileShown), std::string::npos) << Printable(run.err);
    EXPECT_NE(run.err.find("…"), std::string::npos) << run.err;
    // A longer run of nines would mean that the argument was not cut at the limit.
    EXPECT_EQ(run.err.find(std::string(kEchoedLength + 1, '9')), std::string::npos) << run.err;
}

// Where an argument has several parts, the hostile one follows a valid part, so the error has to
// come from that later part.
INSTANTIATE_TEST_SUITE_P(Sites, EchoedArgument,
                         testing::Values(EchoCase{"REQUIRED", {kHostile}},
                                         EchoCase{"a shape", {"4k7", "--nets", "series," + kHostile}},
                                         EchoCase{"a listed value", {"4k7", "--r1", "4k7," + kHostile}},
                                         EchoCase{"a bound", {"4k7", "--r2", "e12:" + kHostile + ".."}},
                                         EchoCase{"a limit", {"4k7", "--limit", kHostile}},
                                         EchoCase{"a format", {"4k7", "--format", kHostile}},
                                         EchoCase{"a second REQUIRED", {"4k7", kHostile}}));

}  // namespace
