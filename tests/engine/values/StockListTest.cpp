// The stock-list reader, one table row per rule of the format (engine/StockList.h): the files a
// user keeps by hand, the parts lists schematic tools export and distributors' CSV files.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/values/StockList.h"
#include "engine/values/ValueText.h"
#include "tests/engine/values/SeparatorSources.h"

using namespace zorvik;

namespace {

using engine_test::Comma;
using engine_test::FullStop;

// The user's decimal separator is fixed for every case, whatever the machine's locale is.
class StockListTest : public testing::Test {
protected:
    // Runs before each test body; a test that needs another separator sets it again itself.
    void SetUp() override { SetDecimalSeparatorSource(&FullStop); }
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }

    // Goes through the stream reader. Tests that call ReadStockListText or ReadStockTable hand
    // over the text directly instead.
    static std::vector<TableValue> Read(const std::string& text)
    {
        std::istringstream in(text);
        return ReadStockList(in);
    }
};

void ExpectValues(const std::vector<TableValue>& read, const std::vector<TableValue>& expected, const std::string& what)
{
    // An assertion in a helper returns only from the helper, so a wrong count spares the element
    // loop from running past the shorter vector while the caller goes on with its next case.
    ASSERT_EQ(read.size(), expected.size()) << what;
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].ohms, expected[i].ohms) << what << " entry " << i;
        EXPECT_DOUBLE_EQ(read[i].tolerance, expected[i].tolerance) << what << " entry " << i;
    }
}

// Tolerances are in percent, and an entry whose text gives none is expected to carry 1. The order
// of values is the order in the text.
struct GoodCase {
    const char* what;
    std::string text;
    std::vector<TableValue> values;
};

// A parts-list export of a schematic tool, preamble and all.
const std::string kSchematicExport = "\"Source:\",\"/home/ann/amp/amp.kicad_sch\"\n"
                                     "\"Date:\",\"Fri 01 Mar 2024 10:00:00\"\n"
                                     "\"Tool:\",\"Eeschema 8.0.1\"\n"
                                     "\"Generator:\",\"bom_csv_grouped_by_value\"\n"
                                     "\"Component Count:\",\"3\"\n"
                                     "\n"
                                     "\"Ref\",\"Qnty\",\"Value\",\"Cmp name\",\"Footprint\",\"Description\"\n"
                                     "\"R1 R2 \",\"2\",\"10k\",\"R\",\"Resistor_SMD:R_0603\",\"Resistor, 0603\"\n"
                                     "\"R3 \",\"1\",\"4R7\",\"R\",\"Resistor_SMD:R_0603\",\"\"\n";

// A distributor's product list saved as CSV.
const std::string kDistributorCsv
    = "Datasheet,Image,DK Part #,Mfr Part #,Mfr,Description,Stock,Price,@ qty,Package,Resistance,Tolerance,"
      "Power (Watts)\n"
      "https://example.com/rc.pdf,,311-4.70KHRCT-ND,RC0603FR-074K7L,YAGEO,\"RES 4.7K OHM 1% 1/10W 0603\","
      "100000,0.10,0,0603 (1608 Metric),4.7 kOhms,\u00B11%,\"0.1W, 1/10W\"\n"
      "https://example.com/rc.pdf,,311-10.0KHRCT-ND,RC0603FR-0710KL,YAGEO,\"RES 10K OHM 0.5% 1/10W 0603\","
      "98000,0.10,0,0603 (1608 Metric),10 kOhms,\u00B10.5%,\"0.1W, 1/10W\"\n";

// Distributors' order exports without a value column: the values are in the descriptions, beside
// capacitors' and LEDs'.
const std::string kOrderExport
    = "Index,Quantity,Part Number,Manufacturer Part Number,Description,Customer Reference,Available,Unit Price\n"
      "1,10,311-470ARCT-ND,RC0805JR-07470RL,RES SMD 470 OHM 5% 1/8W 0805,,10,0.10\n"
      "2,5,399-1284-1-ND,C0603C104K5RACTU,CAP CER 0.1UF 50V X7R 0603,,5,0.10\n"
      "3,10,RMCF0603FT4K70CT-ND,RMCF0603FT4K70,RES 0603 4.7K 100mW 1%,,10,0.10\n"
      "4,10,RES-10K,CF14JT10K0,RESISTOR 10K,,10,0.10\n";
const std::string kCatalogueExport
    = "LCSC Part Number,Manufacture Part Number,Manufacturer,Customer NO.,Package,Description,Order Qty.\n"
      "C25804,0603WAF1002T5E,UNI-ROYAL,,0603,\"100mW Thick Film Resistors 75V \u00B11% \u00B1100ppm/\u2103 "
      "10k\u03A9 0603 Chip Resistor - Surface Mount ROHS\",100\n"
      "C2286,KT-0603R,KENTO,,0603,Red 0603 LED,50\n"
      "C17414,0805W8F1002T5E,UNI-ROYAL,,0805,\"125mW Thick Film Resistors 150V \u00B11% 10k\u03A9 0805\",100\n";

TEST_F(StockListTest, ReadsTheseFiles)
{
    const GoodCase cases[] = {
        {"values alone are 1 % parts", "4k99\n10k2\n0.47\n", {{4990, 1}, {10200, 1}, {0.47, 1}}},
        {"a tolerance after blanks, a comma, a semicolon or a tab",
         "4k99 0.5%\n10k2\t2 %\n1M5,5%\n1k;0.1%\n",
         {{4990, 0.5}, {10200, 2}, {1.5e6, 5}, {1000, 0.1}}},
        {"a tolerance with a plus-minus sign",
         "4k7 \u00B1 0.5 %\n10k \u00B11%\n1k\u00B12%\n",
         {{4700, 0.5}, {10000, 1}, {1000, 2}}},
        {"comments, blank lines, blanks around and a CRLF",
         "# drawer 3\n\n  4k7   # the big bag\r\n\r\n1G\n0.01 50%",
         {{4700, 1}, {1e9, 1}, {0.01, 50}}},
        {"RKM values and units",
         "4R7\nR47\n1R02\n4K99\n1M05\n10 k\u03A9\n4.7 kohm 2%\n220 Ohms\n10k\u2126\n1 GOhm\n",
         {{4.7, 1},
          {0.47, 1},
          {1.02, 1},
          {4990, 1},
          {1.05e6, 1},
          {10000, 1},
          {4700, 2},
          {220, 1},
          {10000, 1},
          {1e9, 1}}},
        // Repeats stay: a table made of the list keeps the widest tolerance (ValueTable::Make).
        {"values parted by commas and blanks, each with its tolerance",
         "4k7, 10k 0.5%, 22k \u00B15 %\n1k\n",
         {{4700, 1}, {10000, 0.5}, {22000, 5}, {1000, 1}}},
        {"a row of values as a spreadsheet saves it",
         "4k7,10k;1M5\t\"100R\",\n",
         {{4700, 1}, {10000, 1}, {1.5e6, 1}, {100, 1}}},
        {"bare numbers parted by a comma and a blank", "100, 220, 470\n", {{100, 1}, {220, 1}, {470, 1}}},
        {"two values, the second with its multiplier", "4k7, 10k\n", {{4700, 1}, {10000, 1}}},
        {"values with their letters parted by blanks",
         "4k7 10k 22k 2%\n4R7 \u00B10.5% 1M5, 3k3 2k2\n",
         {{4700, 1}, {10000, 1}, {22000, 2}, {4.7, 0.5}, {1.5e6, 1}, {3300, 1}, {2200, 1}}},
        {"a value listed twice stays twice", "100\n100 5%\n", {{100, 1}, {100, 5}}},
        {"a UTF-8 byte-order mark is skipped",
         "\xEF\xBB\xBF"
         "4k7\n",
         {{4700, 1}}},
        {"a lone CR ends a line", "4k7\r10k 5%\r1k\n", {{4700, 1}, {10000, 5}, {1000, 1}}},
        {"a first line that is quoted is a value", "\"4k7\"\n\"10k\",\"5%\"\n", {{4700, 1}, {10000, 5}}},
        {"titles before the first value", "Resistors\nin the drawer\n4k7\n", {{4700, 1}}},
        {"a spreadsheet's empty second column", "4k7,\n10k;\n", {{4700, 1}, {10000, 1}}},
        {"a header with value and tolerance columns", "value,tolerance\n4k7,5%\n330,1\n", {{4700, 5}, {330, 1}}},
        {"lines of a hand-made list below such a header",
         "value,tolerance\n# drawer 3\n4k99, 0.1%\n4k7 5%\n10k2\n",
         {{4990, 0.1}, {4700, 5}, {10200, 1}}},
        {"a schematic tool's parts list after its preamble", kSchematicExport, {{10000, 1}, {4.7, 1}}},
        {"a distributor's CSV", kDistributorCsv, {{4700, 1}, {10000, 0.5}}},
        {"semicolons and comma decimals from a comma-decimal spreadsheet",
         "\"#\";\"Name\";\"Value\";\"Tol\"\n\"1\";\"R1\";\"4,7 k\u03A9\";\"0,5 %\"\n\"2\";\"R2\";\"10 k\u03A9\";\"\"\n",
         {{4700, 0.5}, {10000, 1}}},
        {"tabs, a column named R in another case, rows of empty cells",
         "Reference\tr\tTOL\nR1\t4k7\t1%\n\t\t\nR2\t2M2\t5%\n",
         {{4700, 1}, {2.2e6, 5}}},
        {"the value column found by name whatever its place", "Qty;Ohms;Package\n10;470;0603\n", {{470, 1}}},
        {"a distributor's order export gives values and tolerances from its descriptions",
         kOrderExport,
         {{470, 5}, {4700, 1}, {10000, 1}}},
        {"a catalogue export's descriptions", kCatalogueExport, {{10000, 1}, {10000, 1}}},
        {"a preamble line parted like a header is a title", "Title,Drawer 3\nvalue,tolerance\n4k7,5%\n", {{4700, 5}}},
        {"a header whose names hold digits", "Value,Tolerance,r1,r2\n4k7,1%,,\n", {{4700, 1}}},
        {"the value in a Comment column, as assembly houses write it", "Comment,Designator\n4.7k,R1\n", {{4700, 1}}},
    };
    for (const GoodCase& c : cases) {
        // The exception is caught inside the loop, so one refused list is reported under its name
        // and the remaining cases still run.
        try {
            ExpectValues(Read(c.text), c.values, c.what);
        } catch (const StockListError& error) {
            ADD_FAILURE() << c.what << ": refused, " << error.what();
        }
    }
}

TEST_F(StockListTest, CountsTheLinesOfOtherPartsItSkips)
{
    // The capacitor row is the one skipped here and the LED row in the catalogue. The
    // distributor's file has a Resistance column and both of its rows read, so nothing is skipped.
    EXPECT_EQ(ReadStockTable(kOrderExport).skippedLines, 1u);
    EXPECT_EQ(ReadStockTable(kCatalogueExport).skippedLines, 1u);
    EXPECT_EQ(ReadStockTable(kDistributorCsv).skippedLines, 0u);
}

// A line of 0 marks a fault of the text as a whole, such as its encoding or the lack of any value.
// The reason is a fragment that the message must contain, not the full message.
struct BadCase {
    const char* what;
    std::string text;
    int line;
    const char* reason;
};

// Shared by the cases where a bare number might be a decimal comma or a tolerance that lacks its
// percent sign, as in 4,7 and 1k 0.5.
const char* const kBareNumber = "write 4.7 for a decimal value, or 4k7; a tolerance needs %";

// Takes the reader as a function, so the same checks can serve any entry point that throws
// StockListError. The result of a read is of no interest; returning at all counts as the failure.
void ExpectRefusals(const std::vector<BadCase>& cases, const std::function<void(const std::string&)>& read)
{
    for (const BadCase& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const StockListError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.what;
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << c.what << ": " << error.Reason();
            // The message must stay on a single line, whatever the refused text held.
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << c.what;
        }
    }
}

TEST_F(StockListTest, RefusesTheWholeListAtTheFirstLineThatDoesNotRead)
{
    // The limits are tested from outside: 0.0099 and 1.1G are refused although 0.01 and 1G read,
    // and 50.5% although 50% reads. A comma without a blank between bare numbers is ambiguous, so
    // 100,220,470 is refused where 100, 220, 470 is a list. The UTF-16 texts hold zero bytes, so
    // their lengths are given: 2 for the mark and 2 for each of three characters make 8. Their
    // literals are split so that a digit after \\0 does not join the escape.
    const std::vector<BadCase> cases = {
        {"unreadable value", "4k7\n# fine so far\n4k7x\n10k\n", 3, "cannot read the value '4k7x'"},
        {"a line without digits after the first value", "value\n4k7\nvalue\n", 3, "cannot read the value 'value'"},
        {"a bad first line that starts like a value", "4q7\n", 1, "cannot read the value '4q7'"},
        {"a negative first line is no header", "-4k7\n10k\n", 1, "cannot read the value '-4k7'"},
        {"value too small", "0.0099\n", 1, "the value '0.0099' lies outside 0.01 ohm to 1G"},
        {"zero", "1k\n0\n", 2, "the value '0' lies outside"},
        {"value too large", "1.1G 1%\n", 1, "the value '1.1G' lies outside"},
        {"tolerance zero", "1k 0%\n", 1, "the tolerance '0%' lies outside above 0 % to 50 %"},
        {"tolerance too large", "1k,50.5%\n", 1, "the tolerance '50.5%' lies outside"},
        {"unreadable tolerance", "1k 1%%\n", 1, "cannot read the tolerance '1%%'"},
        {"negative tolerance", "1k -1%\n", 1, "cannot read the tolerance '-1%'"},
        {"a third column", "1k,1%,drawer 3\n", 1, "'1k,1%,drawer 3' holds more than a value and a tolerance"},
        {"a line of values names the value that does not read", "4k7\n1k, 4q7, 22k\n", 2,
         "cannot read the value '4q7'; write a resistance such as"},
        {"a tolerance without % sign in a line of values", "1k, 10k 0.5, 22k\n", 1,
         "'10k 0.5': write 4.7 for a decimal value"},
        {"a comma between bare numbers may be a decimal mark", "100,220,470\n", 1,
         "several values on a line are parted by a comma and a blank"},
        {"a comma between bare numbers later in a line of values", "4k7, 100,220\n", 1,
         "'4k7, 100,220' holds more than a value and a tolerance"},
        {"a value out of range among values parted by blanks", "4k7 2G 10k\n", 1, "the value '2G' lies outside"},
        {"a tolerance out of range among values parted by blanks", "4k7 60% 10k\n", 1,
         "the tolerance '60%' lies outside"},
        {"control characters are shown escaped", "1k\x1b[31m\n", 1, "cannot read the value '1k\\x1b[31m'"},
        {"a comma is no decimal mark in a list", "4,7\n", 1, kBareNumber},
        {"a tolerance without its % sign", "1k 0.5\n", 1, kBareNumber},
        {"a semicolon and a tolerance without % sign", "1k;0.1\n", 1, kBareNumber},
        {"a CR is never a field separator", "4k7\r1%\n", 2, "cannot read the value '1%'"},
        {"a lowercase m", "10m\n", 1, "the value '10m' holds a lowercase m: write M for megohm"},
        {"a lowercase m before a unit", "4k7\n100 m\u03A9 1%\n", 2, "holds a lowercase m"},
        {"UTF-16 with its mark, little-endian",
         std::string("\xFF\xFE"
                     "4\0k\0"
                     "7\0",
                     8),
         0, "is UTF-16; save it as UTF-8"},
        {"UTF-16 with its mark, big-endian",
         std::string("\xFE\xFF\0"
                     "4\0k\0"
                     "7",
                     8),
         0, "is UTF-16"},
        {"UTF-16 without a mark",
         std::string("4\0k\0"
                     "7\0",
                     6),
         0, "is UTF-16"},
        {"a header without a value column", "Reference,Qty,Footprint\nR1,2,0603\n", 1,
         "the header names no column Value, Resistance, Ohms or R"},
        {"an unreadable value cell", "Ref;Value\nR1;4k7\nR2;DNP\n", 3, "cannot read the value 'DNP'"},
        {"a lowercase m in a value cell", "Ref,Value\nR1,2m2\n", 2, "holds a lowercase m"},
        {"a value cell that may hold a thousands separator", "Ref;Value\nR1;1,000\n", 2,
         "the value '1,000' may be 1000 or 1: write 1000 or 1k, or 1.000 for one ohm"},
        {"a value cell that holds two values", "Ref;Value\nR1;4k7 10k\n", 2, "cannot read the value '4k7 10k'"},
        {"a line without the value column", "Ref,Value\nR1,4k7\nR2\n", 3, "has no value in column 2"},
        {"an unreadable tolerance cell", "Value\tTolerance\n4k7\t1 percent\n", 2,
         "cannot read the tolerance '1 percent'"},
        {"a preamble line after the first value", "4k7\nDate:\n", 2, "cannot read the value 'Date:'"},
        {"empty text", "", 0, "holds no value"},
        {"comments and a header only", "value,tolerance\n# none yet\n\n", 0, "holds no value"},
        {"a UTF-8 mark and nothing else", "\xEF\xBB\xBF", 0, "holds no value"},
    };
    // The lambda drops the returned vector, since ExpectRefusals expects a reader that returns
    // nothing.
    ExpectRefusals(cases, [](const std::string& text) { Read(text); });
}

TEST_F(StockListTest, AListMeansTheSameWhateverTheUsersDecimalSeparator)
{
    // Setting the source here replaces the full stop from SetUp, and TearDown clears it after the
    // last round.
    for (char (*separator)() : {&FullStop, &Comma}) {
        SetDecimalSeparatorSource(separator);
        ExpectValues(Read("4.7\n4k7 0.5%\n"), {{4.7, 1}, {4700, 0.5}}, "full stops");
        // The comma parts fields under both settings. In 4k7 0,5% it cuts the line into 4k7 0 and
        // 5%, which is why the message names 4k7 0 as the value it cannot read.
        ExpectRefusals({{"a comma decimal", "4,7\n", 1, kBareNumber},
                        {"a comma decimal before a unit", "4,7k 0,5%\n", 1, "holds more than a value and a tolerance"},
                        {"a comma decimal tolerance", "4k7 0,5%\n", 1, "cannot read the value '4k7 0'"}},
                       [](const std::string& text) { Read(text); });
    }
}

TEST_F(StockListTest, RefusesTextsLongerThanAStockListCanBe)
{
    // One byte over the limit, and made of comment signs only, so no unreadable value could be the
    // cause of the refusal.
    const std::string huge(kLargestStockFile + 1, '#');
    try {
        Read(huge);
        ADD_FAILURE() << "accepted";
    } catch (const StockListError& error) {
        // The size concerns the whole text, so no line is named.
        EXPECT_EQ(error.Line(), 0);
        EXPECT_NE(error.Reason().find("too large"), std::string::npos) << error.Reason();
    }
    // Just within the size, the same text is only comments and reads as a list without values.
    EXPECT_THROW(Read(huge.substr(1)), StockListError);
}

// A line as long as a file may be is read to its end and refused with its number, not cut.
TEST_F(StockListTest, ReadsOneLineAsLongAsTheWholeFile)
{
    // Grows by two bytes at a time and stops just short of the limit, which leaves room to take
    // the first line into account below.
    std::string line;
    while (line.size() + 2 < kLargestStockFile) line += "1 ";
    ExpectRefusals({{"a megabyte of values on one line", "4k7\n" + line.substr(0, line.size() - 6), 2,
                     "cannot read the value '1 1 1"}},
                   [](const std::string& text) { Read(text); });
    // The blanks and the two characters of 1k add up to exactly kLargestStockFile, so a text of
    // the largest size is still accepted and its very last bytes are read.
    ExpectValues(ReadStockListText(std::string(kLargestStockFile - 2, ' ') + "1k"), {{1000, 1}}, "blanks, then 1k");
}

TEST_F(StockListTest, NamesTheSystemsReasonForAFileThatCannotBeOpened)
{
    try {
        (void)ReadStockListFile("/nonexistent-folder-of-zorvik/drawer.txt");
        ADD_FAILURE() << "accepted";
    } catch (const StockListError& error) {
        EXPECT_EQ(error.Line(), 0);
        // Compared in full, unlike the fragments elsewhere: the reader's own words, a colon and
        // then the system's text for a missing file. A system that words this error differently
        // would fail here.
        EXPECT_EQ(error.Reason(), "cannot be opened: No such file or directory");
    }
}

}  // namespace
