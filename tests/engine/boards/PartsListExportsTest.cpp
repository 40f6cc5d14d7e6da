// Parts lists as exporters write them (engine/boards/BoardReader.h): schematic tools' grouped and
// per-part exports, a plugin's and an assembly house's formats, a semicolon file, CRLF with a
// quoted cell over two lines, an older tool's fixed-width text list. One table row per header or
// cell form, marker and odd row: what is read, what is set apart, and what the reader says of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/boards/BoardReader.h"
#include "engine/values/CsvCells.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

// Feeds whole parts lists, held as strings, to ReadBoardText and compares the Board it returns
// with what is written beside each text. The strings come first, then kCases, which pairs a text
// with the rows, jumpers, rows not fitted, skipped rows and notices it must give.
// PartsListExportsTest runs once for each entry of kCases and also checks that the byte ranges the
// reader reports lead back to the value cell. PartsListLayout reads four of the same strings again
// for the separator and line end alone. Both tests pass the allowance below, and neither compares
// the allowance a row ends up with.
constexpr double kDefaultAllowance = 1.0;

// One resistor row the reader must return. Rows are matched by index, so they stand in the order
// of the file.
struct ExpectedRow {
    // Compared as a whole, so order counts, and a range is written out: "R1-R3" is expected as R1,
    // R2, R3.
    std::vector<std::string> positions;
    // In plain ohms, after multiplier letters and decimal commas are resolved: 4k7 and "4,7k" are
    // both 4700, 1M is 1e6.
    double ohms;
    // A package from its own column is expected exactly as the file writes it,
    // "Resistor_SMD:R_0603" or "R0603". One taken from the value cell loses its leading R:
    // "10k/R0402" gives "0402".
    std::string package = "";
    // In percent, wherever the file states it: a column, the description, or a letter in the value
    // cell such as F for 1. Left at nullopt, it demands that the reader reports no tolerance, so a
    // default filled in by the reader would fail the case.
    std::optional<double> tolerance = std::nullopt;
};

// One row the reader must set aside with a reason, matched by index like the resistor rows.
struct ExpectedSkip {
    int line;
    SkippedKind kind;
    const char* reason = "";  // a piece of it
};

// A text and everything the reader must make of it. A list left out of a case is expected to be
// empty, not ignored, because the test compares the size of each one. The fields are filled by
// position, so a case that only has skipped rows still writes {} for jumpers and notFitted before
// them.
struct ExportCase {
    const char* behaviour;
    std::string text;
    std::vector<ExpectedRow> rows;
    std::vector<std::vector<std::string>> jumpers = {};  // the positions of each jumper row
    std::vector<std::vector<std::string>> notFitted = {};
    std::vector<ExpectedSkip> skipped = {};
    std::vector<std::string> notices = {};  // a piece of each, "line N: ..."
};

// Four lines of preamble and a blank one stand before the header. R1 and R3 are both 10k but
// differ in footprint, so they stay two rows, and only the first has a tolerance, from "Resistor,
// 1%" in its description. R6 has DNP where its value should be and counts as not fitted. RV1 reads
// as 10k yet is skipped as a trimmer.
const std::string kGroupedExport = "\"Source:\",\"/home/ann/amp/amp.kicad_sch\"\n"
                                   "\"Date:\",\"Mon 04 Jan 2027 10:00:00\"\n"
                                   "\"Tool:\",\"Eeschema 8.0.1\"\n"
                                   "\"Component Count:\",\"9\"\n"
                                   "\n"
                                   "\"Ref\",\"Qnty\",\"Value\",\"Cmp name\",\"Footprint\",\"Description\"\n"
                                   "\"C1 C2 \",\"2\",\"100n\",\"C\",\"Capacitor_SMD:C_0603\",\"\"\n"
                                   "\"R1 R2 R5 \",\"3\",\"10k\",\"R\",\"Resistor_SMD:R_0603\",\"Resistor, 1%\"\n"
                                   "\"R3 \",\"1\",\"10k\",\"R\",\"Resistor_SMD:R_0402\",\"\"\n"
                                   "\"R4 \",\"1\",\"0R\",\"R\",\"Resistor_SMD:R_0603\",\"\"\n"
                                   "\"R6 \",\"1\",\"DNP\",\"R\",\"Resistor_SMD:R_0603\",\"\"\n"
                                   "\"RV1 \",\"1\",\"10k\",\"R_Pot\",\"Potentiometer_THT:Bourns\",\"\"\n";

// R1 and R2 are alike but for the DNP column, which alone moves R2 to the rows not fitted. R3 has
// no resistance at all and is still expected among the jumpers, for its solder jumper value and
// footprint.
const std::string kPerPartExport = "\"Reference\",\"Value\",\"Footprint\",\"Qty\",\"DNP\"\n"
                                   "\"C1\",\"100n\",\"Capacitor_SMD:C_0603\",\"1\",\"\"\n"
                                   "\"R1\",\"4k7\",\"Resistor_SMD:R_0805\",\"1\",\"\"\n"
                                   "\"R2\",\"4k7\",\"Resistor_SMD:R_0805\",\"1\",\"DNP\"\n"
                                   "\"R3\",\"SolderJumper_2_Open\",\"Jumper:SolderJumper-2_P1.3mm_Open\",\"1\",\"\"\n"
                                   "\"U1\",\"LM358\",\"Package_SO:SOIC-8\",\"1\",\"\"\n";

// An assembly house's format: the value in Comment, CRLF line ends.
const std::string kAssemblyHouse = "Comment,Designator,Footprint,LCSC\r\n"
                                   "100nF,\"C1,C2\",0603,C14663\r\n"
                                   "10k,\"R1,R2,R3,\",R0603,C25804\r\n"
                                   "4.7k,R4,R0603,C23162\r\n";

// A tool family's grouped export with a summary block after its parts.
const std::string kSummaryBlock = "\"Comment\",\"Description\",\"Designator\",\"Footprint\",\"Quantity\"\n"
                                  "\"22k\",\"RES 22K 5% 0603\",\"R1, R2\",\"0603\",\"2\"\n"
                                  "\"1k\",\"Resistor\",\"R3\",\"0603\",\"2\"\n"
                                  "\n"
                                  "\"\",\"\",\"\",\"Total\",\"4\"\n";

const std::string kSemicolons = "Designator;Value;Package;Tolerance\n"
                                "R1;4,7k;0805;1%\n"
                                "R2;4,7k;0805;0,1 %\n"
                                "R3;2,2;0805;\n";

// The line break inside the quotes belongs to the cell and must not end the row. The 0.1 % stands
// after that break, so it is found only if the cell is read to its closing quote.
const std::string kMultiLineCell = "Reference,Value,Description\r\n"
                                   "R1,10k,\"Thin film\r\nresistor, 0.1%\"\r\n"
                                   "R2,22k,plain\r\n";

// Columns are told apart by where they start, not by a separator. R3 has only blanks under Value
// and must be reported as having no value, rather than taking its device name for one. The device
// of R10 is 19 characters in a 16-character column, so its package starts at 44 instead of 40 and
// must still come out as R0603.
const std::string kTextPartList = "Partlist exported from /home/ann/amp.sch at 04.01.2027 10:00\r\n"
                                  "\r\n"
                                  "EAGLE Version 9.6.2 Copyright (c) 1988-2020 Autodesk, Inc.\r\n"
                                  "\r\n"
                                  "Part     Value          Device          Package      Library  Sheet\r\n"
                                  "\r\n"
                                  "C1       100n           C-EU025-024X044 C025-024X044 rcl      1\r\n"
                                  "R1       10k            R-EU_R0603      R0603        rcl      1\r\n"
                                  "R2       4k7            R-EU_0207/10    0207/10      rcl      1\r\n"
                                  "R3                      R-EU_R0603      R0603        rcl      1\r\n"
                                  "R10      1M             R-EU_R0603_LONGNAME R0603    rcl      1\r\n";

// Each entry copies its text, so this table must stay below the strings it names: objects in one
// source file are initialised in the order they are defined, and a string defined later would
// still be unconstructed here. Adding or removing a line in one of the shared strings shifts the
// line numbers expected in skipped and notices.
const ExportCase kCases[] = {
    {"a grouped export: preamble, trailing blanks, packages, jumpers, DNP and a trimmer",
     kGroupedExport,
     {{{"R1", "R2", "R5"}, 10000, "Resistor_SMD:R_0603", 1.0}, {{"R3"}, 10000, "Resistor_SMD:R_0402"}},
     {{"R4"}},
     {{"R6"}},
     {{7, SkippedKind::kOtherPart, "C1 is no resistor"}, {12, SkippedKind::kTrimmer}}},
    {"per-part rows with a DNP column and a solder jumper",
     kPerPartExport,
     {{{"R1"}, 4700, "Resistor_SMD:R_0805"}},
     {{"R3"}},
     {{"R2"}},
     {{2, SkippedKind::kOtherPart}, {6, SkippedKind::kOtherPart}}},
    {"an assembly house's Comment column, a trailing separator, CRLF",
     kAssemblyHouse,
     {{{"R1", "R2", "R3"}, 10000, "R0603"}, {{"R4"}, 4700, "R0603"}},
     {},
     {},
     {{2, SkippedKind::kOtherPart}}},
    {"a summary block after the parts, Description tolerance and a quantity that disagrees",
     kSummaryBlock,
     {{{"R1", "R2"}, 22000, "0603", 5.0}, {{"R3"}, 1000, "0603"}},
     {},
     {},
     {{5, SkippedKind::kNoReference}},
     {"line 3: (R3) the quantity says 2, the references name 1"}},
    {"a semicolon file with comma decimal marks",
     kSemicolons,
     {{{"R1"}, 4700, "0805", 1.0}, {{"R2"}, 4700, "0805", 0.1}, {{"R3"}, 2.2, "0805"}}},
    {"a quoted cell over two lines", kMultiLineCell, {{{"R1"}, 10000, "", 0.1}, {{"R2"}, 22000}}},
    {"references wrapped over two lines of their cell",
     "Designator,Value\n\"R1, R2,\nR3\",10k\nR4,1k\n",
     {{{"R1", "R2", "R3"}, 10000}, {{"R4"}, 1000}}},
    {"an older tool's fixed-width text list, a long device pushing its row",
     kTextPartList,
     {{{"R1"}, 10000, "R0603"}, {{"R2"}, 4700, "0207/10"}, {{"R10"}, 1e6, "R0603"}},
     {},
     {},
     {{7, SkippedKind::kOtherPart}, {10, SkippedKind::kUnreadable, "has no value"}}},

    // Column names as exporters write them.
    {"Reference(s) and Val", "Reference(s),Val\nR1,1k\n", {{{"R1"}, 1000}}},
    {"Ref Des and MPN/Value", "Ref Des;MPN/Value\nR1;1k\n", {{{"R1"}, 1000}}},
    {"RefDes and Designation in capitals", "REFDES\tDESIGNATION\nR1\t1k\n", {{{"R1"}, 1000}}},
    {"Designators and Size", "Designators,Value,Size\nR1,1k,0402\n", {{{"R1"}, 1000, "0402"}}},
    {"Refs and Case", "Refs,Value,Case\nR1,1k,1206\n", {{{"R1"}, 1000, "1206"}}},
    {"Parts alone holds the references", "Parts,Value,Package\n\"R1,R2\",1k,0603\n", {{{"R1", "R2"}, 1000, "0603"}}},
    {"a Designator is preferred to a Part holding the symbol's name",
     "Part,Designator,Value\nR_Small,R1,1k\n",
     {{{"R1"}, 1000}}},
    {"Value is preferred to Comment", "Designator,Comment,Value\nR1,RC0603FR-0710KL,10k\n", {{{"R1"}, 10000}}},
    {"Tol gives the tolerance", "Ref,Value,Tol\nR1,1k,0.5\n", {{{"R1"}, 1000, "", 0.5}}},
    {"a header whose names hold digits", "Ref,Value,r1,r2\nR1,1k,,\n", {{{"R1"}, 1000}}},

    // What value cells append.
    {"a value with its package after a slash",
     "Ref,Value\nR1,10k/R0402\nR2,10K/0402\n",
     {{{"R1"}, 10000, "0402"}, {{"R2"}, 10000, "0402"}}},
    {"tolerance letters",
     "Ref,Value\nR1,10K/F/1005\nR2,1k/B\nR3,1k/C\nR4,1k/D\nR5,1k/G\nR6,1k/J\nR7,1k/K\n",
     {{{"R1"}, 10000, "1005", 1.0},
      {{"R2"}, 1000, "", 0.1},
      {{"R3"}, 1000, "", 0.25},
      {{"R4"}, 1000, "", 0.5},
      {{"R5"}, 1000, "", 2.0},
      {{"R6"}, 1000, "", 5.0},
      {{"R7"}, 1000, "", 10.0}}},
    {"tolerance and package parted by underscores and blanks",
     "Ref,Value\nR1,4k7_1%\nR2,10k 0603\nR3,15k 1% 0402\nR4,0.03R/1%/R1206\nR5,100R 1/10W\nR6,4.7 k\u03A9 \u00B1 0.5 "
     "%\n",
     {{{"R1"}, 4700, "", 1.0},
      {{"R2"}, 10000, "0603"},
      {{"R3"}, 15000, "0402", 1.0},
      {{"R4"}, 0.03, "1206", 1.0},
      {{"R5"}, 100},
      {{"R6"}, 4700, "", 0.5}}},
    {"the Footprint column wins over a value cell's package",
     "Ref,Value,Footprint\nR1,10k/0402,R_0603\n",
     {{{"R1"}, 10000, "R_0603"}}},

    // Jumpers and rows not fitted.
    {"jumpers by value",
     "Ref,Value\nR1,0\nR2,0R\nR3,0 \u03A9\nR4,0R0\nR5,1k\n",
     {{{"R5"}, 1000}},
     {{"R1"}, {"R2"}, {"R3"}, {"R4"}}},
    {"not-fitted markers in the value",
     "Ref,Value\nR1,DNP\nR2,dnf\nR3,NF\nR4,NP\nR5,NC\nR6,do not fit\nR7,Do Not Populate\nR8,do not place\n"
     "R9,not fitted\nR10,no stuff\nR11,NA\nR12,NA(10k)\nR13,NA/10k\nR14,10k/DNP\nR15,1k\n",
     {{{"R15"}, 1000}},
     {},
     {{"R1"},
      {"R2"},
      {"R3"},
      {"R4"},
      {"R5"},
      {"R6"},
      {"R7"},
      {"R8"},
      {"R9"},
      {"R10"},
      {"R11"},
      {"R12"},
      {"R13"},
      {"R14"}}},
    {"a DNP column marks with any text", "Ref,Value,DNP\nR1,1k,x\nR2,1k,\n", {{{"R2"}, 1000}}, {}, {{"R1"}}},
    {"a Fitted column", "Ref,Value,Fitted\nR1,1k,Not Fitted\nR2,1k,Fitted\n", {{{"R2"}, 1000}}, {}, {{"R1"}}},
    {"a Populate column", "Ref,Value,Populate\nR1,1k,0\nR2,1k,yes\n", {{{"R2"}, 1000}}, {}, {{"R1"}}},
    {"a Stuff column", "Ref,Value,Stuff\nR1,1k,No\nR2,1k,\n", {{{"R2"}, 1000}}, {}, {{"R1"}}},
    {"a Note column", "Ref,Value,Note\nR1,1k,DNP\nR2,1k,check the polarity\n", {{{"R2"}, 1000}}, {}, {{"R1"}}},

    // Other rows.
    {"arrays, trimmers, thermistors and other parts are counted by kind",
     "Ref,Value\nRN1,4x10k\nRV1,10k\nVR2,1k\nRT1,10k\nTH1,NTC\nL1,10u\nRL1,G5V\nR1,1k\n",
     {{{"R1"}, 1000}},
     {},
     {},
     {{2, SkippedKind::kResistorArray},
      {3, SkippedKind::kTrimmer},
      {4, SkippedKind::kTrimmer},
      {5, SkippedKind::kThermistor},
      {6, SkippedKind::kThermistor},
      {7, SkippedKind::kOtherPart},
      {8, SkippedKind::kOtherPart}}},
    {"an unreadable row is listed with its reason and the rest read",
     "Ref,Value\nR1,RC0603FR-0710KL\nR2,~\nR3,1k\nR4,4k7k\n",
     {{{"R3"}, 1000}},
     {},
     {},
     {{2, SkippedKind::kUnreadable, "cannot read the value 'RC0603FR-0710KL'"},
      {3, SkippedKind::kUnreadable, "cannot read the value '~'"},
      {5, SkippedKind::kUnreadable, "cannot read the value '4k7k'"}}},
    {"a reference listed twice skips the second row",
     "Reference,Value\nR1,1k\nR2,2k\n\"R3,R1\",3k\n",
     {{{"R1"}, 1000}, {{"R2"}, 2000}},
     {},
     {},
     {{4, SkippedKind::kUnreadable, "R1 is listed twice, also on line 2"}}},
    {"a reference listed twice through a range",
     "Reference,Value\nR1-R3,1k\nR2,2k\n",
     {{{"R1", "R2", "R3"}, 1000}},
     {},
     {},
     {{3, SkippedKind::kUnreadable, "R2 is listed twice"}}},
    {"a reference listed twice in its row",
     "Reference,Value\n\"R1,R2,R1\",1k\nR3,2k\n",
     {{{"R3"}, 2000}},
     {},
     {},
     {{2, SkippedKind::kUnreadable, "R1 is listed twice in the row"}}},
    {"a thousands separator skips its row",
     "Reference;Value\nR1;4,7k\nR2;1,000\n",
     {{{"R1"}, 4700}},
     {},
     {},
     {{3, SkippedKind::kUnreadable, "write 1000 or 1k, or 1.000 for one ohm"}}},
    {"an allowance outside 0 to 50 % skips its row",
     "Ref,Value,Allow\nR1,1k,60\nR2,1k,\n",
     {{{"R2"}, 1000}},
     {},
     {},
     {{2, SkippedKind::kUnreadable, "outside 0 % to 50 %"}}},
    {"a row without references and a spacer row",
     "Ref,Value\n,1k\n,,\nR1,1k\n",
     {{{"R1"}, 1000}},
     {},
     {},
     {{2, SkippedKind::kNoReference}}},
    {"other names of resistors are taken beside a resistor, with a notice",
     "Ref,Value\n\"R9,RA1,RB2\",10k\nRA3,10k\n",
     {{{"R9", "RA1", "RB2"}, 10000}},
     {},
     {},
     {{3, SkippedKind::kOtherPart}},
     {"line 2: (R9,RA1,RB2) RA1, RB2 taken as resistors"}},
};

// Carries no state. It gives TEST_P its parameter type, and its name ties the test body to the
// instantiation below.
class PartsListExportsTest : public testing::TestWithParam<ExportCase> { };

// Reduces rows to their references, so that one comparison covers the number of rows, their order
// and their members. Jumpers and rows not fitted are checked this way, without their values or
// packages.
std::vector<std::vector<std::string>> PositionsOf(const std::vector<BoardRow>& rows)
{
    std::vector<std::vector<std::string>> positions;
    for (const BoardRow& row : rows) positions.push_back(row.positions);
    return positions;
}

TEST_P(PartsListExportsTest, ReadsWhatTheExportHolds)
{
    const ExportCase& c = GetParam();
    const Board board = ReadBoardText(c.text, kDefaultAllowance);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with one
    // counter. The same holds for the skipped rows and the notices.
    ASSERT_EQ(board.rows.size(), c.rows.size());
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const BoardRow& row = board.rows[r];
        EXPECT_EQ(row.positions, c.rows[r].positions) << "row " << r;
        EXPECT_DOUBLE_EQ(row.ohms, c.rows[r].ohms) << "row " << r;
        EXPECT_EQ(row.package, c.rows[r].package) << "row " << r;
        EXPECT_EQ(row.tolerancePercent.has_value(), c.rows[r].tolerance.has_value()) << "row " << r;
        // The check above does not end the test when it fails, so both sides are tested again
        // before they are dereferenced.
        if (row.tolerancePercent && c.rows[r].tolerance) {
            EXPECT_DOUBLE_EQ(*row.tolerancePercent, *c.rows[r].tolerance) << "row " << r;
        }
        // What a writer needs to change the value and nothing else.
        EXPECT_EQ(
            CellText(std::string_view(c.text).substr(row.valueCell.begin, row.valueCell.end - row.valueCell.begin)),
            row.valueText)
            << "row " << r;
        // The ranges are offsets into the text with an exclusive end. The row must enclose its
        // value cell, and equal ends are allowed because the value may be the first cell, as in
        // kAssemblyHouse, or the last, as in "R1,1k".
        EXPECT_LE(row.text.begin, row.valueCell.begin) << "row " << r;
        EXPECT_GE(row.text.end, row.valueCell.end) << "row " << r;
    }
    EXPECT_EQ(PositionsOf(board.jumpers), c.jumpers);
    EXPECT_EQ(PositionsOf(board.notFitted), c.notFitted);
    ASSERT_EQ(board.skipped.size(), c.skipped.size());
    for (size_t s = 0; s < c.skipped.size(); ++s) {
        EXPECT_EQ(board.skipped[s].line, c.skipped[s].line) << "skipped " << s;
        EXPECT_EQ(board.skipped[s].kind, c.skipped[s].kind) << "skipped " << s << ": " << board.skipped[s].reason;
        // The expected piece may stand anywhere in the reason, so the wording around it can change
        // without breaking the case.
        EXPECT_NE(board.skipped[s].reason.find(c.skipped[s].reason), std::string::npos) << board.skipped[s].reason;
        // Here npos is the wanted result: a reason stays on one line, even if the cell it quotes
        // holds a line break.
        EXPECT_EQ(board.skipped[s].reason.find('\n'), std::string::npos) << board.skipped[s].reason;
    }
    ASSERT_EQ(board.notices.size(), c.notices.size());
    for (size_t n = 0; n < c.notices.size(); ++n) {
        const std::string notice = "line " + std::to_string(board.notices[n].line) + ": " + board.notices[n].text;
        EXPECT_NE(notice.find(c.notices[n]), std::string::npos) << notice;
    }
}

// Behaviours hold blanks, commas and colons, which gtest does not accept in a test name, so
// CaseName makes the name from them. Names must be unique within the suite, so no two cases may
// share a behaviour.
INSTANTIATE_TEST_SUITE_P(Exports, PartsListExportsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExportCase>& info) { return CaseName(info.param.behaviour); });

// A writer puts the file back as it came: the layout is the file's own.
TEST(PartsListLayout, KeepsTheSeparatorAndLineEnds)
{
    struct LayoutCase {
        // Points at the strings above, which outlive the test.
        const std::string* text;
        // A blank stands for the fixed-width list, which has no separator character of its own.
        char separator;
        const char* lineEnd;
    };
    // Comma and semicolon with LF, comma and blank with CRLF. The cells of kSemicolons contain
    // commas and those of kGroupedExport contain blanks, and neither may be mistaken for the
    // separator.
    const LayoutCase cases[] = {{&kGroupedExport, ',', "\n"},
                                {&kAssemblyHouse, ',', "\r\n"},
                                {&kSemicolons, ';', "\n"},
                                {&kTextPartList, ' ', "\r\n"}};
    for (const LayoutCase& c : cases) {
        const Board board = ReadBoardText(*c.text, kDefaultAllowance);
        EXPECT_EQ(board.layout.separator, c.separator) << *c.text;
        EXPECT_EQ(board.layout.lineEnd, c.lineEnd) << *c.text;
    }
}

}  // namespace
