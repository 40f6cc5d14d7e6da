/*
 * Checks how stock list text turns into pairs of ohms and tolerance, or into a StockListError that
 * names a line and a reason. The accepting and refusing cases are tables of texts, fed to the
 * reader through a string stream. The decimal separator comes from a function registered outside
 * the reader, so the fixture sets it before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/StockList.h"
#include "engine/ValueText.h"

using namespace zorvik;

namespace {

char FullStop()
{
    return '.';
}
char Comma()
{
    return ',';
}

// The user's decimal separator is fixed for every case, whatever the machine's locale is.
class StockListTest : public testing::Test {
protected:
    // The source outlives a single test, so it is set anew here and taken back in TearDown;
    // otherwise the comma of one test would change how later ones read "4,7".
    void SetUp() override { SetDecimalSeparatorSource(&FullStop); }
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }

    static std::vector<TableValue> Read(const std::string& text)
    {
        std::istringstream in(text);
        return ReadStockList(in);
    }
};

void ExpectValues(const std::vector<TableValue>& read, const std::vector<TableValue>& expected, const std::string& text)
{
    // Ends this helper on a length mismatch, before the loop could index past the end of the
    // shorter list.
    ASSERT_EQ(read.size(), expected.size()) << text;
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].ohms, expected[i].ohms) << text << " entry " << i;
        EXPECT_DOUBLE_EQ(read[i].tolerance, expected[i].tolerance) << text << " entry " << i;
    }
}

struct GoodCase {
    const char* text;
    std::vector<TableValue> values;
};

TEST_F(StockListTest, ReadsValuesWithTheirTolerances)
{
    // Lines without a tolerance expect 1 percent. Blanks, a tab, a comma or a semicolon may part
    // the columns, and the % sign is optional: "1k;0.1" gives 1000 ohms at 0.1 percent.
    const GoodCase cases[] = {
        {"4k99\n10k2\n0.47\n", {{4990, 1}, {10200, 1}, {0.47, 1}}},
        {"4k99 0.5%\n10k2\t2 %\n1M5,5%\n1k;0.1\n", {{4990, 0.5}, {10200, 2}, {1.5e6, 5}, {1000, 0.1}}},
        {"value,tolerance\n4k7,5%\n330,1%\n", {{4700, 5}, {330, 1}}},
        {"# drawer 3\n\n  4k7   # the big bag\r\n\r\n1G\n0.01 50%", {{4700, 1}, {1e9, 1}, {0.01, 50}}},
        // Repeats stay: a table made of the list decides which one counts.
        {"100\n100 5%\n", {{100, 1}, {100, 5}}},
        // A comma between a value and a tolerance separates them in every locale.
        {"4,7\n", {{4, 7}}},
    };
    for (const GoodCase& c : cases) ExpectValues(Read(c.text), c.values, c.text);
}

TEST_F(StockListTest, TakesTheUsersOwnDecimalSeparatorBesideTheFullStop)
{
    // Overrides the full stop that SetUp installed, for this test only.
    SetDecimalSeparatorSource(&Comma);
    // The same "4,7" that means 4 ohms at 7 percent under a full stop is now 4.7 ohms at the
    // default 1. In "1k,0,5%" the first comma still parts the columns and the second is the
    // decimal mark.
    const GoodCase cases[] = {
        {"4,7\n4.7\n", {{4.7, 1}, {4.7, 1}}},
        {"4,7k 0,5%\n4,7k;2\n1k,0,5%\n", {{4700, 0.5}, {4700, 2}, {1000, 0.5}}},
        {",47\n", {{0.47, 1}}},
    };
    for (const GoodCase& c : cases) ExpectValues(Read(c.text), c.values, c.text);
}

// The line counts from 1, with 0 for a refusal of the whole text. The reason needs to hold only
// the beginning of the expected message.
struct BadCase {
    const char* what;
    const char* text;
    int line;
    const char* reason;
};

TEST_F(StockListTest, RefusesTheWholeListAtTheFirstBadLine)
{
    const BadCase cases[] = {
        {"unreadable value", "4k7\n# fine so far\n4k7x\n10k\n", 3, "cannot read the value '4k7x'"},
        {"header only on the first line", "value\n4k7\nvalue\n", 3, "cannot read the value 'value'"},
        {"a bad first line that starts like a value", "4q7\n", 1, "cannot read the value '4q7'"},
        {"value too small", "0.0099\n", 1, "the value '0.0099' lies outside 0.01 ohm to 1G"},
        {"zero", "1k\n0\n", 2, "the value '0' lies outside"},
        {"value too large", "1.1G 1%\n", 1, "the value '1.1G' lies outside"},
        {"tolerance zero", "1k 0%\n", 1, "the tolerance '0%' lies outside above 0 % to 50 %"},
        {"tolerance too large", "1k,50.5%\n", 1, "the tolerance '50.5%' lies outside"},
        {"unreadable tolerance", "1k 1%%\n", 1, "cannot read the tolerance '1%%'"},
        {"negative tolerance", "1k -1%\n", 1, "cannot read the tolerance '-1%'"},
        {"a third column", "1k,1%,drawer 3\n", 1, "'1k,1%,drawer 3' holds more than a value and a tolerance"},
        {"control characters are shown escaped", "1k\x1b[31m\n", 1, "cannot read the value '1k\\x1b[31m'"},
        {"empty text", "", 0, "holds no value"},
        {"comments and a header only", "value,tolerance\n# none yet\n\n", 0, "holds no value"},
    };
    for (const BadCase& c : cases) {
        try {
            Read(c.text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const StockListError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.what;
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(error.Reason().rfind(c.reason, 0), 0u) << c.what << ": " << error.Reason();
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << c.what;
        }
    }
}

TEST_F(StockListTest, RefusesTextsLongerThanAStockListCanBe)
{
    // One character over the limit, and all of it a single comment, so the size is the only thing
    // that sets it apart from the shorter text below.
    const std::string huge(kLargestStockFile + 1, '#');
    try {
        Read(huge);
        ADD_FAILURE() << "accepted";
    } catch (const StockListError& error) {
        EXPECT_EQ(error.Line(), 0);
        EXPECT_NE(error.Reason().find("too large"), std::string::npos) << error.Reason();
    }
    // Just within the size, the same text is only comments and reads as a list without values.
    EXPECT_THROW(Read(huge.substr(1)), StockListError);
}

TEST_F(StockListTest, NamesTheSystemsReasonForAFileThatCannotBeOpened)
{
    try {
        ReadStockListFile("/nonexistent-folder-of-zorvik/drawer.txt");
        ADD_FAILURE() << "accepted";
    } catch (const StockListError& error) {
        EXPECT_EQ(error.Line(), 0);
        // The part after the colon is the system's text for ENOENT, compared in full.
        EXPECT_EQ(error.Reason(), "cannot be opened: No such file or directory");
    }
}

}  // namespace
