// Resistances as engineers write them (engine/ResistanceText.h), and every label the program
// prints read back through each reader of resistances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "engine/values/ResistanceText.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/StockList.h"
#include "engine/values/ValueReading.h"
#include "engine/values/ValueText.h"
#include "tests/engine/values/UntouchedValue.h"

using namespace zorvik;

namespace {

using engine_test::kUntouched;

struct WrittenCase {
    const char* text;
    double ohms;
};

TEST(ReadResistanceText, ReadsValuesAsEngineersWriteThem)
{
    const WrittenCase cases[] = {
        // RKM: R, K, M, G in the decimal mark's place, or after the number.
        {"4R7", 4.7},
        {"0R1", 0.1},
        {"R47", 0.47},
        {"1R02", 1.02},
        {"47R", 47},
        {"4r7", 4.7},
        {"4K99", 4990},
        {"10K2", 10200},
        {"1M05", 1.05e6},
        {"2G2", 2.2e9},
        {"4k7", 4700},
        {"k47", 470},
        {"4.7k", 4700},
        {"4.k", 4000},
        // A unit after the value, with or without blanks; blanks around the whole.
        {"10k\u03A9", 10000},
        {"10k\u2126", 10000},
        {"10 k\u03A9", 10000},
        {"4.7 kohm", 4700},
        {"4.7kOhms", 4700},
        {"220 ohm", 220},
        {"220 OHMS", 220},
        {"1 GOhm", 1e9},
        {"4R7\u03A9", 4.7},
        {"  4k7\t", 4700},
        {"\xC2\xA0"
         "4,7\xE2\x80\xAF"
         "k\u03A9",
         4700},  // no-break spaces, as spreadsheets write them
        {"4,7 k\u03A9", 4700},
        {"007", 7},
        {".5", 0.5},
    };
    for (const WrittenCase& c : cases) {
        double ohms = kUntouched;
        EXPECT_EQ(ReadResistanceText(c.text, ".,", LowercaseM::kRefused, ohms), ResistanceTextFault::kNone) << c.text;
        EXPECT_EQ(ohms, c.ohms) << c.text;
    }
}

TEST(ReadResistanceText, RefusesTheseTexts)
{
    const char* const refused[] = {
        "",     " ",     "k",     "R",           "ohm",       "\u03A9",    "4 7",      "4k7k",
        "4R7k", "4.7.1", "4,7.1", "4k.7",        "4.k7",      "4k7 k",     "-5",       "+5",
        "1e3",  "4k7x",  "4 k 7", "4k7 ohm ohm", "4\xC2\xB5", "k\u03A9 4", "4.7 kilo", "10 k\u03A9\u03A9",
        "..",   "4,,7",
    };
    for (const char* text : refused) {
        double ohms = kUntouched;
        EXPECT_EQ(ReadResistanceText(text, ".,", LowercaseM::kMega, ohms), ResistanceTextFault::kUnreadable)
            << '"' << text << '"';
        EXPECT_EQ(ohms, kUntouched) << '"' << text << "\" changed the value although refused";
    }
}

TEST(ReadResistanceText, TakesOnlyTheDecimalMarksItIsGiven)
{
    double ohms = kUntouched;
    EXPECT_EQ(ReadResistanceText("4,7k", ".", LowercaseM::kMega, ohms), ResistanceTextFault::kUnreadable);
    EXPECT_EQ(ReadResistanceText("4.7k", ",", LowercaseM::kMega, ohms), ResistanceTextFault::kUnreadable);
    EXPECT_EQ(ohms, kUntouched);
    EXPECT_EQ(ReadResistanceText("4,7k", ",", LowercaseM::kMega, ohms), ResistanceTextFault::kNone);
    EXPECT_EQ(ohms, 4700);
}

struct LowercaseMCase {
    const char* text;
    double mega;  // the value where m means mega
};

TEST(ReadResistanceText, ALowercaseMIsMegaOrRefusedAsTheReaderSays)
{
    const LowercaseMCase cases[]
        = {{"10m", 1e7}, {"2m2", 2.2e6}, {"m47", 470000}, {"100 m\u03A9", 1e8}, {"1mohm", 1e6}};
    for (const LowercaseMCase& c : cases) {
        double ohms = kUntouched;
        EXPECT_EQ(ReadResistanceText(c.text, ".", LowercaseM::kMega, ohms), ResistanceTextFault::kNone) << c.text;
        EXPECT_EQ(ohms, c.mega) << c.text;
        ohms = kUntouched;
        EXPECT_EQ(ReadResistanceText(c.text, ".", LowercaseM::kRefused, ohms), ResistanceTextFault::kLowercaseM)
            << c.text;
        EXPECT_EQ(ohms, kUntouched) << c.text;
    }
    double ohms = kUntouched;
    EXPECT_EQ(ReadResistanceText("10M", ".", LowercaseM::kRefused, ohms), ResistanceTextFault::kNone);
    EXPECT_EQ(ohms, 1e7);
    // A text that would not read with m for mega either is unreadable, not a lowercase-m fault.
    EXPECT_EQ(ReadResistanceText("10mx", ".", LowercaseM::kRefused, ohms), ResistanceTextFault::kUnreadable);
}

TEST(ReadResistanceText, ReadsTheDoubleNearestTheDecimalValue)
{
    const std::string huge(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const std::string longFraction = "4." + std::string(1000, '7') + "k";
    const WrittenCase cases[] = {
        {"8M2", 8.2e6},  // 8.2 * 1e6 is a bit below 8200000; the text names 8200000
        {"4K02", 4020},
        {"64K9", 64900},
        {huge.c_str(), std::numeric_limits<double>::infinity()},
        {tiny.c_str(), 0.0},
        {longFraction.c_str(), 4777.7777777777777},
    };
    for (const WrittenCase& c : cases) {
        double ohms = kUntouched;
        EXPECT_EQ(ReadResistanceText(c.text, ".", LowercaseM::kMega, ohms), ResistanceTextFault::kNone) << c.text;
        EXPECT_EQ(ohms, c.ohms) << c.text;
    }
}

// Every label a series table's values carry, as the trees, the lists and the details show them.
struct SeriesLabels {
    SeriesKind series;
    bool exact;  // the table holds the double nearest each decimal value (E48 to E192)
};

constexpr SeriesLabels kLabelledSeries[]
    = {{SeriesKind::E24, false}, {SeriesKind::E48, true}, {SeriesKind::E96, true}, {SeriesKind::E192, true}};

TEST(ResistanceLabels, EveryLabelReadsBackAsTheValueItNames)
{
    for (const SeriesLabels& s : kLabelledSeries) {
        const ValueTable& table = *SeriesTable(s.series);
        std::string file;
        for (int i = 0; i < table.size(); ++i) {
            const double value = table[i].value;
            const std::string label = ResistanceLabel(value);
            file += label + "\n";
            double ohms = kUntouched;
            ASSERT_EQ(ReadResistanceText(label, ".", LowercaseM::kRefused, ohms), ResistanceTextFault::kNone) << label;
            // The E24 table keeps its historical doubles (1.2000000000000002); the text names 1.2.
            if (s.exact) {
                EXPECT_EQ(ohms, value) << label;
            } else {
                EXPECT_EQ(table.IndexOf(ohms), i) << label;
            }
            // The Required field keeps its own reading of what it always accepted (4K02 is 4.02
            // times 1000, a hair below 4020): the same table entry.
            double field = kUntouched;
            ASSERT_TRUE(ReadRequiredField(label, field)) << label;
            EXPECT_EQ(table.IndexOf(field), i) << label;
            double script = kUntouched;
            ASSERT_TRUE(ReadValueText(label, script)) << label;
            EXPECT_EQ(table.IndexOf(script), i) << label;
        }
        const std::vector<TableValue> read = ReadStockListText(file);
        ASSERT_EQ(read.size(), static_cast<size_t>(table.size()));
        for (int i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table.IndexOf(read[static_cast<size_t>(i)].ohms), i) << ResistanceLabel(table[i].value);
            if (s.exact) {
                EXPECT_EQ(read[static_cast<size_t>(i)].ohms, table[i].value);
            }
        }
    }
}

}  // namespace
