// The parts-list reader (engine/boards/BoardReader.h), one table row per rule: what an export
// holds, what is skipped and counted, and every refusal with the line it names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/boards/BoardReader.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

// In percent, handed to every ReadBoardText call here. Many expected rows write it as a plain 1,
// so changing it means changing those rows too.
constexpr double kDefaultAllowance = 1.0;

// One row as read: its positions, value, allowance and Keep.
struct ExpectedRow {
    std::vector<std::string> positions;
    double ohms;
    // In percent: 5 for a cell of either "5%" or "5".
    double allowance;
    bool keep;
};

// refusedLine chooses which half of the fields counts: at -1 the text must read and rows, the two
// counts and notices are compared, otherwise only the line and reason are. The fields are filled
// by position, so a case that expects notices has to spell out the four defaults before them.
struct ReaderCase {
    const char* behaviour;
    std::string text;
    std::vector<ExpectedRow> rows;  // when read
    size_t unpopulated = 0;
    size_t otherParts = 0;
    int refusedLine = -1;  // when refused: the line named, 0 for the whole file
    // Matched as a substring, so the rest of the message may be reworded without touching the
    // case.
    const char* reason = "";  // a piece of the refusal's text
    std::vector<std::string> notices = {};  // when read: a piece of each notice's text, "line N: ..."
};

// Four columns, so a row that gives only a reference and a value still ends in two commas. It must
// stay above kCases, whose texts are built from it during the same start-up initialization, in
// order of definition.
const std::string kHeader = "Reference,Value,Allow,Keep\n";

// The comma cases belong together: "4,7k" is 4700 and "1,00" is 1, since a letter or fewer than
// three digits settles the comma as a decimal mark, and "1,000k" is 1000. A bare "4,700" could
// mean 4700 or 4.7 and is refused. In the saved consolidation the value column counts, not r1 or
// result: R1 reads back as 4700, not 4750. The UTF-16 text passes its length of 6 because a string
// built from the bare literal would end at the first zero byte.
const ReaderCase kCases[] = {
    {"a plain row takes the default allowance", kHeader + "R1,4k7,,\n", {{{"R1"}, 4700, kDefaultAllowance, false}}},
    {"grouped references in a quoted cell", "Ref,Value\n\"R1,R2,R5\",10k\n", {{{"R1", "R2", "R5"}, 10000, 1, false}}},
    {"references parted by blanks, as a grouped export writes them",
     "Ref;Value\n\"R1 R2 \";1k\n",
     {{{"R1", "R2"}, 1000, 1, false}}},
    {"a range names every reference between its ends",
     "Designator,Value\nR1-R4,220\n",
     {{{"R1", "R2", "R3", "R4"}, 220, 1, false}}},
    {"a range with an en dash, as word processors write it",
     "Designator,Value\nR1\u2013R4,220\n",
     {{{"R1", "R2", "R3", "R4"}, 220, 1, false}}},
    {"a range may leave out the letters of its end",
     "Designator,Value\nR7-9,220\n",
     {{{"R7", "R8", "R9"}, 220, 1, false}}},
    {"an export's preamble, its quotes and a CRLF",
     "\"Source:\",\"/home/ann/amp.kicad_sch\"\r\n\"Component Count:\",\"2\"\r\n\r\n\"Reference\",\"Value\"\r\n"
     "\"R1\",\"4R7\"\r\n",
     {{{"R1"}, 4.7, 1, false}}},
    {"a comma decimal mark in a value cell and a value's own tolerance",
     "Reference;Value\nR1;\"4,7 k\u03A9\"\nR2;4k7 1%\n",
     {{{"R1"}, 4700, 1, false}, {{"R2"}, 4700, 1, false}}},
    {"a comma decimal mark before three digits with a letter, or before fewer digits",
     "Reference;Value\nR1;4,7k\nR2;4,7\nR3;1,000k\nR4;1,00\n",
     {{{"R1"}, 4700, 1, false}, {{"R2"}, 4.7, 1, false}, {{"R3"}, 1000, 1, false}, {{"R4"}, 1, 1, false}}},
    {"an allowance with or without its % sign, and Keep",
     kHeader + "R1,1k,5%,\nR2,2k,0.5,yes\nR3,3k,,x\n",
     {{{"R1"}, 1000, 5, false}, {{"R2"}, 2000, 0.5, true}, {{"R3"}, 3000, 1, true}}},
    {"the Tolerance column is no allowance", "Reference,Value,Tolerance\nR1,1k,5%\n", {{{"R1"}, 1000, 1, false}}},
    {"rows marked in a DNP column are skipped and counted",
     "Reference,Value,DNP\nR1,1k,DNP\nR2,2k,\n",
     {{{"R2"}, 2000, 1, false}},
     1},
    {"rows marked in a ${DNP} column are skipped and counted",
     "Reference,Value,${DNP}\nR1,1k,yes\nR2,2k,no\n",
     {{{"R2"}, 2000, 1, false}},
     1},
    {"rows not to populate are skipped and counted",
     "Reference,Value,Populate\nR1,1k,no\nR2,2k,yes\nR3,3k,\n",
     {{{"R2"}, 2000, 1, false}, {{"R3"}, 3000, 1, false}},
     1},
    {"rows valued DNP or NF are skipped and counted",
     kHeader + "R1,DNP,,\nR2,nf,,\nR3,3k,,\n",
     {{{"R3"}, 3000, 1, false}},
     2},
    {"other parts, resistor arrays and trimmers are skipped and counted",
     kHeader + "C1,100n,,\nRN1,4x10k,,\nRV1,10k,,\nU1,LM358,,\nR1,1k,,\n",
     {{{"R1"}, 1000, 1, false}},
     0,
     4},
    {"a row naming another part first gives its resistors and names the other",
     kHeader + "\"C1,R5\",10k,,\nR1,10k,,\n",
     {{{"R5"}, 10000, 1, false}, {{"R1"}, 10000, 1, false}},
     0,
     0,
     -1,
     "",
     {"line 2: (C1,R5) C1 is no resistor"}},
    {"a row naming another part last reads the same",
     kHeader + "\"R5,C1\",10k,,\nR1,10k,,\n",
     {{{"R5"}, 10000, 1, false}, {{"R1"}, 10000, 1, false}},
     0,
     0,
     -1,
     "",
     {"line 2: (R5,C1) C1 is no resistor"}},
    {"one notice names every other part of a row",
     kHeader + "\"R5,C1,U2\",10k,,\n",
     {{{"R5"}, 10000, 1, false}},
     0,
     0,
     -1,
     "",
     {"C1, U2 are no resistor"}},

    {"the csv a consolidation saves reads back with its allowances and Keep",
     "references,value,allow_pct,keep,net,r1,r2,result,error_pct\n"
     "\"R1,R2\",4K7,2.5,no,single,4K75,,4750,1.06382979\n"
     "R3,49K9,1,yes,single,49K9,,49900,0\n",
     {{{"R1", "R2"}, 4700, 2.5, false}, {{"R3"}, 49900, 1, true}}},

    {"a file without header", "R1,1k\n", {}, 0, 0, 0, "no header"},
    {"a header without a value column", "Reference,Footprint\nR1,0603\n", {}, 0, 0, 1, "no Value column"},
    {"a value that does not read", kHeader + "R1,4k7k,,\n", {}, 0, 0, 2, "cannot read the value"},
    {"a value missing", kHeader + "R1,,,\n", {}, 0, 0, 2, "has no value"},
    {"a lowercase m", kHeader + "R1,1m,,\n", {}, 0, 0, 2, "lowercase m"},
    {"an allowance that does not read", kHeader + "R1,1k,five,\n", {}, 0, 0, 2, "cannot read the allowance"},
    {"an allowance above 50 %", kHeader + "R1,1k,51,\n", {}, 0, 0, 2, "outside 0 % to 50 %"},
    {"a negative allowance", kHeader + "R1,1k,-1,\n", {}, 0, 0, 2, "allowance"},
    {"a Keep that does not read", kHeader + "R1,1k,,maybe\n", {}, 0, 0, 2, "Keep"},
    {"a range that runs backwards", kHeader + "R4-R1,1k,,\n", {}, 0, 0, 2, "backwards"},
    {"a range across two kinds of part", kHeader + "R1-C4,1k,,\n", {}, 0, 0, 2, "two kinds"},
    {"a range too long to be meant", kHeader + "R1-R5000,1k,,\n", {}, 0, 0, 2, "more than"},
    {"any value a thousands separator may have written",
     "Reference;Value\nR2;4,700\n",
     {},
     0,
     0,
     2,
     "write 4700 or 4k7, or 4.700 for 4.7 ohms"},
    {"a row without a reference leaves no resistor", kHeader + ",1k,,\n", {}, 0, 0, 0, "no resistor"},
    {"a list without resistors", kHeader + "C1,100n,,\n", {}, 0, 0, 0, "no resistor"},
    {"UTF-16", std::string("\xFF\xFER\0e\0", 6), {}, 0, 0, 0, "UTF-16"},
};

// Holds no state of its own; each entry of kCases becomes one test through the instantiation at
// the end.
class BoardReaderTest : public testing::TestWithParam<ReaderCase> { };

// A refusal is checked by its line and text, a successful read by its rows, then the skipped
// counts, then the notices.
TEST_P(BoardReaderTest, ReadsOrRefuses)
{
    const ReaderCase& c = GetParam();
    // Zero counts as a refusal as well: it stands for the whole file, as with a missing header.
    if (c.refusedLine >= 0) {
        // A try block rather than EXPECT_THROW, because the caught error's line and text are
        // examined. An exception of another type is not caught here and fails the test.
        try {
            (void)ReadBoardText(c.text, kDefaultAllowance);
            // Reached only if the read did not throw. It records the failure without leaving the
            // function; the return after the handler does that.
            ADD_FAILURE() << "read, but should be refused";
        } catch (const BoardError& error) {
            EXPECT_EQ(error.Line(), c.refusedLine) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            // A refusal has to fit on one line, whatever the case.
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << "one line: " << error.what();
        }
        return;
    }
    const Board board = ReadBoardText(c.text, kDefaultAllowance);
    // Must be an ASSERT: the loop indexes board.rows by the expected count and would run past the
    // end of a shorter list.
    ASSERT_EQ(board.rows.size(), c.rows.size());
    for (size_t r = 0; r < c.rows.size(); ++r) {
        EXPECT_EQ(board.rows[r].positions, c.rows[r].positions) << "row " << r;
        // Allows for the last bits of rounding, since a value such as 4.7 has no exact binary
        // form.
        EXPECT_DOUBLE_EQ(board.rows[r].ohms, c.rows[r].ohms) << "row " << r;
        EXPECT_DOUBLE_EQ(board.rows[r].allowancePercent, c.rows[r].allowance) << "row " << r;
        EXPECT_EQ(board.rows[r].keep, c.rows[r].keep) << "row " << r;
    }
    // Compared in every readable case, so one that leaves the counts at 0 also checks that no row
    // was skipped.
    EXPECT_EQ(board.unpopulatedRows, c.unpopulated);
    EXPECT_EQ(board.otherPartRows, c.otherParts);
    // A case without notices thereby demands that the reader gives none.
    ASSERT_EQ(board.notices.size(), c.notices.size());
    for (size_t n = 0; n < c.notices.size(); ++n) {
        const std::string notice = "line " + std::to_string(board.notices[n].line) + ": " + board.notices[n].text;
        EXPECT_NE(notice.find(c.notices[n]), std::string::npos) << notice;
    }
}

// A window that changes the default allowance after reading changes the rows that took it, and
// only those: an allowance of 0 or of the default's own value is still the file's.
TEST(BoardReaderAllowance, MarksTheAllowancesTheFileGives)
{
    // R2 and R4 both end up with 1 %, R2 by default and R4 from its cell, so the number alone
    // cannot tell them apart. R3 shows that a written 0 is not taken for an empty cell.
    const Board board = ReadBoardText(kHeader + "R1,1k,5,\nR2,1k,,\nR3,1k,0,\nR4,1k,1,\n", kDefaultAllowance);
    const bool given[] = {true, false, true, true};
    // Guards the loop below, which indexes given by the number of rows read.
    ASSERT_EQ(board.rows.size(), std::size(given));
    for (size_t r = 0; r < board.rows.size(); ++r) EXPECT_EQ(board.rows[r].allowanceGiven, given[r]) << "row " << r;
}

// Names each test after its behaviour text instead of its index. GoogleTest needs these names to
// be unique within the suite, so a new case needs a text that gives a name of its own.
INSTANTIATE_TEST_SUITE_P(Rules, BoardReaderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReaderCase>& info) { return CaseName(info.param.behaviour); });

}  // namespace
