// Writing a parts list back with its new values (listing/BoardPartsWriter.h): in each export
// style the saved list reads back to the new values, and every other byte stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/boards/BoardReader.h"
#include "listing/BoardPartsWriter.h"
#include "tests/cli/CaseName.h"

namespace zorvik {
namespace {

// The first reading and the reading back use the same allowance, so that their rows can be
// compared.
constexpr double kDefaultAllowance = 1.0;

struct StyleCase {
    const char* style;
    std::string text;
};

// The texts hold what a careless rewrite would lose: a preamble, rows that are not resistors, CRLF
// line ends, blanks around a cell, a last line without a line end, line breaks inside quotes, and
// a tolerance or package behind the value.
const StyleCase kStyles[] = {
    {"a grouped export with preamble and quotes",
     "\"Source:\",\"/home/ann/amp.kicad_sch\"\n\n\"Ref\",\"Qnty\",\"Value\",\"Footprint\"\n"
     "\"R1 R2 \",\"2\",\"4k7\",\"R_0603\"\n\"R3 \",\"1\",\"10k\",\"R_0603\"\n\"C1 \",\"1\",\"100n\",\"C_0603\"\n"
     "\"R4 \",\"1\",\"22k\",\"R_0603\"\n"},
    {"per-part rows with CRLF and blanks around a cell",
     "Reference,Value,DNP\r\nR1, 4k7 ,\r\nR2,DNP,\r\nR3,10k,\r\nR4,22k,\r\n"},
    {"a semicolon file with comma decimal marks", "Designator;Value;Package\nR1;4,7k;0805\nR2;10k;0805\nR3;22k;0805"},
    {"a quoted cell over two lines",
     "Reference,Description,Value\r\nR1,\"thin\r\nfilm\",4k7\r\nR2,plain,10k\r\nR3,\"two\nlines\",22k\r\n"},
    {"value cells with a tolerance and a package after the value",
     "Reference,Value\nR1,10k/R0402\nR2,4k7_1%\nR3,10K/F/1005\nR4,15k 1% 0402\nR5,22k\n"},
    {"an older tool's fixed-width text list",
     "Partlist exported from amp.sch\r\n\r\nPart     Value          Package\r\n\r\n"
     "R1       4k7            R0603\r\nR2       10k            R0603\r\nR3       22k            R0603\r\n"},
};

// One part in a position: the second value is 0 and the total is the part itself. The last figure
// is the change in percent of the old value, so 4750 for 4700 gives 50 / 4700 * 100 = 1.0638;
// `was` must not be zero.
RowServing Single(double ohms, double was)
{
    return {Combination::kSingle, ohms, 0.0, ohms, (ohms - was) / was * 100.0};
}

// Every other row takes a new value; the rest keep theirs.
PositionServings EveryOtherRowChanged(const Board& board, std::vector<double>& newValues)
{
    PositionServings servings;
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const double was = board.rows[r].ohms;
        // Rows 0 and 2 get 12345 and 12347: different, so that swapped rows show, and with five
        // digits, so that a label rounded to four would not read back.
        newValues.push_back(r % 2 == 0 ? 12345.0 + static_cast<double>(r) : was);
        // Every position of a row gets the same serving, so no row is split and the row numbers
        // still match after the reading back.
        servings.emplace_back(board.rows[r].positions.size(), Single(newValues.back(), was));
    }
    return servings;
}

// The board must have been read from this same text, because its value cells are offsets into it.
std::string Written(const std::string& text, const Board& board, const PositionServings& servings)
{
    std::ostringstream out;
    WriteBoardParts(text, board, servings, out);
    return out.str();
}

class BoardPartsWriterTest : public testing::TestWithParam<StyleCase> { };

TEST_P(BoardPartsWriterTest, ReadsBackToTheNewValuesWithEveryOtherByteKept)
{
    const std::string& text = GetParam().text;
    const Board board = ReadBoardText(text, kDefaultAllowance);
    std::vector<double> newValues;
    const std::string saved = Written(text, board, EveryOtherRowChanged(board, newValues));

    const Board again = ReadBoardText(saved, kDefaultAllowance);
    // The loop below indexes both boards with one number, so a different row count has to end the
    // test.
    ASSERT_EQ(again.rows.size(), board.rows.size()) << saved;
    EXPECT_EQ(again.layout.lineEnd, board.layout.lineEnd);
    EXPECT_EQ(again.notFitted.size(), board.notFitted.size());
    EXPECT_EQ(again.skipped.size(), board.skipped.size());
    // Putting the old value cells back into the saved text gives the file as it came.
    std::string restored = saved;
    // From the last row to the first: a new cell may differ in length from the old one, and
    // replacing it moves everything behind it. Going backwards, the offsets still to be used stay
    // right. The test before the decrement also ends the unsigned count at zero and skips an empty
    // board.
    for (size_t r = again.rows.size(); r-- > 0;) {
        EXPECT_EQ(again.rows[r].positions, board.rows[r].positions) << "row " << r;
        EXPECT_EQ(again.rows[r].ohms, newValues[r]) << "row " << r << ": " << again.rows[r].valueText;
        EXPECT_EQ(again.rows[r].package, board.rows[r].package) << "row " << r;
        EXPECT_EQ(again.rows[r].tolerancePercent, board.rows[r].tolerancePercent) << "row " << r;
        const TextSpan& cell = again.rows[r].valueCell;
        const TextSpan& old = board.rows[r].valueCell;
        // The place comes from the saved text's cell, the characters from the original's; `end` is
        // one past the last character.
        restored.replace(cell.begin, cell.end - cell.begin, text.substr(old.begin, old.end - old.begin));
    }
    // Only value cells were put back, so equality here shows that all the bytes outside them were
    // kept.
    EXPECT_EQ(restored, text);
}

TEST_P(BoardPartsWriterTest, WritesTheFileUnchangedWhenNoValueChanges)
{
    const std::string& text = GetParam().text;
    const Board board = ReadBoardText(text, kDefaultAllowance);
    PositionServings servings;
    // Old and new value are equal, so the cell must stay as typed: writing 4k7 afresh as 4K7 would
    // already fail.
    for (const BoardRow& row : board.rows) servings.emplace_back(row.positions.size(), Single(row.ohms, row.ohms));
    EXPECT_EQ(Written(text, board, servings), text);
}

// CaseName makes the test name from the style's text, since GoogleTest takes no blanks in a name.
INSTANTIATE_TEST_SUITE_P(Styles, BoardPartsWriterTest, testing::ValuesIn(kStyles),
                         [](const testing::TestParamInfo<StyleCase>& info) { return CaseName(info.param.style); });

// A row whose positions now take different parts becomes one row per part, each with its
// references, its quantity and the cells it does not change as they were.
TEST(BoardPartsWriter, SplitsARowWhosePositionsNowDiffer)
{
    const std::string text = "\"Ref\";\"Qty\";\"Value\";\"Footprint\"\r\n\"R1, R2, R3\";\"3\";\"4k7\";\"0603\"\r\n"
                             "\"R4\";\"1\";\"10k\";\"0603\"\r\n";
    const Board board = ReadBoardText(text, kDefaultAllowance);
    // R1 and R3 take the same part with R2 between them, so positions have to be grouped by part
    // and not by neighbourhood.
    const PositionServings servings{{Single(4750, 4700), Single(4700, 4700), Single(4750, 4700)},
                                    {Single(10000, 10000)}};
    const std::string saved = Written(text, board, servings);
    // The quantity 3 is divided into 2 and 1, and the groups follow their first reference. R2
    // keeps its value and with it the typed 4k7, while the changed cell gets the label 4K75;
    // separators, quotes and CRLF stay.
    EXPECT_EQ(saved,
              "\"Ref\";\"Qty\";\"Value\";\"Footprint\"\r\n\"R1, R3\";\"2\";\"4K75\";\"0603\"\r\n"
              "\"R2\";\"1\";\"4k7\";\"0603\"\r\n\"R4\";\"1\";\"10k\";\"0603\"\r\n");
    const Board again = ReadBoardText(saved, kDefaultAllowance);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(again.notices.empty()) << again.notices.front().text;
}

TEST(BoardPartsWriter, ListsEveryChangedPosition)
{
    const Board board
        = ReadBoardText("Ref,Value,Footprint\n\"R1,R2\",4k7,R_0603\nR3,10k,R_0402\nR4,22k,\n", kDefaultAllowance);
    // R3 keeps its part and is left out of the list. R4 becomes 10K and 12K in series: the total
    // is still 22000 and the error 0, but the parts differ, so it is listed.
    const PositionServings servings{{Single(4750, 4700), Single(4750, 4700)},
                                    {Single(10000, 10000)},
                                    {{Combination::kSeries, 10000, 12000, 22000, 0.0}}};
    std::ostringstream out;
    WriteBoardChanges(board, servings, out);
    // One line for each position and not for each row, so R1 and R2 stand apart. Old values are
    // written as labels, 4K7 for the typed 4k7, and R4's missing package is an empty field.
    EXPECT_EQ(out.str(),
              "reference,old,new,package,error_pct\n"
              "R1,4K7,4K75,R_0603,1.06382979\n"
              "R2,4K7,4K75,R_0603,1.06382979\n"
              "R4,22K,10K + 12K,,0\n");
}

}  // namespace
}  // namespace zorvik
