/*
 * Checks that text to be echoed comes out as one printable line: control characters, backslashes
 * and invalid UTF-8 become escapes, valid letters stay, and text beyond kEchoedLength characters
 * ends in an ellipsis.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/support/PrintableText.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

struct PrintableCase {
    const char* what;
    std::string argument;
    std::string shown;
};

// GoogleTest prints a parameter through this operator. It shows the label, so raw control bytes of
// the argument do not reach the terminal this way.
std::ostream& operator<<(std::ostream& out, const PrintableCase& printableCase)
{
    return out << printableCase.what;
}

class PrintableArgument : public testing::TestWithParam<PrintableCase> { };

TEST_P(PrintableArgument, IsShownAsOnePrintableLine)
{
    EXPECT_EQ(Printable(GetParam().argument), GetParam().shown);
}

const std::string kLongest(kEchoedLength, '9');

// The CSI literal is in two parts because "\x9b2J" would take the 2 as a further hex digit. In the
// last case kEchoedLength - 2 characters are followed by an escape of four, \x1b, which does not
// fit and is left out whole.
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

}  // namespace
