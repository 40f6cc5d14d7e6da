/*
 * Checks both directions between a resistance and its text: typed text read into a double, and a
 * double written as a label. The parsing cases run through two helpers that start each result at
 * kUntouched, so a refused text that still writes something is noticed. The label tests go from
 * the short form to one that must read back to the same double, and end with the names of the
 * standard values. The separator source and LC_ALL belong to the whole process, so the tests that
 * change them put them back before they return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/values/BaseValueTable.h"
#include "engine/values/PartText.h"
#include "engine/values/ValueText.h"
#include "tests/engine/values/SeparatorSources.h"
#include "tests/engine/values/UntouchedValue.h"

using namespace zorvik;

namespace {

struct ParseCase {
    const char* text;
    // Compared without a tolerance, so this has to be the very double the parser returns.
    double expected;
};

using engine_test::kUntouched;

// The separator is passed in, so these cases depend neither on the separator source nor on the
// locale.
void ExpectAccepted(const std::vector<ParseCase>& cases, char separator)
{
    for (const ParseCase& c : cases) {
        // Set afresh for each text: a parser that returns true without storing anything fails even
        // where 0 is expected.
        double value = kUntouched;
        EXPECT_TRUE(ParseRequiredValue(c.text, value, separator)) << '"' << c.text << '"';
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    }
}

void ExpectRejected(const std::vector<const char*>& texts, char separator)
{
    for (const char* text : texts) {
        double value = kUntouched;
        EXPECT_FALSE(ParseRequiredValue(text, value, separator)) << '"' << text << '"';
        EXPECT_EQ(value, kUntouched) << '"' << text << "\" changed the value although rejected";
    }
}

TEST(ParseRequiredValue, AcceptsNumbersWithMultiplierLetters)
{
    // A multiplier letter may stand where the separator would: 4k7 is 4.7 * 1000 = 4700 and k47 is
    // 0.47 * 1000 = 470. Either case of k, m and g is taken, and a separator may have no digits
    // before or after it.
    ExpectAccepted({{"4700", 4700},
                    {"4.7k", 4700},
                    {"4k7", 4700},
                    {"4K7", 4700},
                    {"4700.0", 4700},
                    {"47k", 47000},
                    {"k47", 470},
                    {"1M", 1e6},
                    {"1m", 1e6},  // mega, never milli
                    {"2g2", 2.2e9},
                    {"2G2", 2.2e9},
                    {"4.k", 4000},
                    {"0.47", 0.47},
                    {".5", 0.5},
                    {"007", 7}},
                   '.');
}

TEST(ParseRequiredValue, TextsWithoutDigitsReadAsZero)
{
    // A text without digits is accepted, so a true result alone does not mean that a number was
    // typed.
    ExpectAccepted({{"", 0}, {".", 0}, {"k", 0}, {".k", 0}}, '.');
}

TEST(ParseRequiredValue, RejectsEverythingElse)
{
    // Blanks, signs, exponents, unit words and a second separator or letter are all refused. 4.k7
    // fails although 4.k passes: with digits behind it the k acts as the separator, and the full
    // stop is then one too many.
    ExpectRejected({"4 7", "47 ", " 47", "4,7", "-5", "+5", "1e3", "4.7.1", "4.7kk", "4k7m", "4k.7", "4.k7", "..",
                    "4700ohm", "4\xC2\xB5"},
                   '.');
}

TEST(ParseRequiredValue, UsesTheGivenDecimalSeparator)
{
    // The given separator replaces the full stop and is not an addition to it, so 4.7 is refused
    // here, while the letter form 4k7 reads the same under both.
    ExpectAccepted({{"4,7", 4.7}, {"4,7k", 4700}, {"4k7", 4700}, {",", 0}}, ',');
    ExpectRejected({"4.7", "4,7,1", "4k,7"}, ',');
}

TEST(ParseRequiredValue, HugeNumbersReadAsInfinityTinyOnesAsZero)
{
    // 400 nines are about 1e400, above the largest double of about 1.8e308; the tiny text is
    // 1e-401, below the smallest subnormal. Leaving the range is not a refusal. Both strings need
    // names because ParseCase keeps only a pointer to their characters.
    const std::string huge(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    ExpectAccepted({{huge.c_str(), std::numeric_limits<double>::infinity()}, {tiny.c_str(), 0.0}}, '.');
}

using engine_test::Comma;

TEST(ParseRequiredValue, AsksTheSeparatorSourceOnEveryCall)
{
    double value = 0;
    // Without a separator argument the parser takes the user's separator, so changing the source
    // changes the next call.
    SetDecimalSeparatorSource(&Comma);
    EXPECT_EQ(UserDecimalSeparator(), ',');
    EXPECT_TRUE(ParseRequiredValue("4,7", value));
    EXPECT_EQ(value, 4.7);
    EXPECT_FALSE(ParseRequiredValue("4.7", value));

    // Null takes the source away again, also for later tests, and the two texts swap roles.
    SetDecimalSeparatorSource(nullptr);
    EXPECT_FALSE(ParseRequiredValue("4,7", value));
    EXPECT_TRUE(ParseRequiredValue("4.7", value));
}

TEST(UserDecimalSeparator, DefaultsToAFullStopForUnknownOrPlainLocales)
{
    const char* const saved = std::getenv("LC_ALL");
    // Copied before the loop, because setenv may invalidate the pointer getenv returned;
    // afterwards that pointer serves only as a test for null.
    const std::string savedValue = saved ? saved : "";
    for (const char* locale : {"C", "xx_NOWHERE.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(UserDecimalSeparator(), '.') << "LC_ALL=" << locale;
    }
    // A variable that was not set is removed again, not left behind as an empty one.
    if (saved) {
        setenv("LC_ALL", savedValue.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

struct FormatCase {
    double ohms;
    const char* label;
};

TEST(FormatResistance, LabelsValuesByTheirRange)
{
    // The cases marked below take the table's own doubles and not literals: cutting 9.1's stored
    // value after one decimal without allowing for the error would give 9R0.
    const BaseValueTable table;
    const FormatCase cases[] = {
        {1.0, "1"},
        {table[2].value, "1R2"},  // stored as 1.2000000000000002
        {table[23].value, "9R1"},  // stored a hair below 9.1
        {470, "470"},
        {1000, "1K"},
        {4700, "4K7"},
        {47000, "47K"},
        {910000, "910K"},
        {1000000, "1M"},
        {2200000, "2M2"},
        {910000000, "910M"},
        {1000000000, "1 GOhm"},
        {1050, "1K0"},  // the remainder 50 counts; its hundreds digit is 0
        {0.47, "0.47"},
        {0.05, "0.05"},
        {0.5, "0.50"},
        {0.004, ""},
        {0.0, ""},
    };
    // From 1 ohm up, one digit at most follows the letter; smaller values show two decimals, and
    // 0.004, which would show as 0.00, gets an empty label.
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatResistance(c.ohms), c.label) << c.ohms;
    }
}

TEST(ResistanceLabel, WritesEveryOtherValueWithAllItsDigitsUpToFour)
{
    // Unlike FormatResistance this keeps the further digits, so 4990 is 4K99. Rounding comes
    // before the letter is placed: 12346 becomes 12350, and 99996 becomes 100000, hence 100K.
    const FormatCase cases[] = {
        {4990, "4K99"},         {10200, "10K2"}, {1.02, "1R02"},      {102000, "102K"},
        {1050000, "1M05"},      {0.47, "0.47"},  {4999, "4K999"},     {1.01, "1R01"},
        {47.5, "47R5"},         {105, "105"},    {976000000, "976M"}, {0.01, "0.01"},
        {0.015, "0.015"},       {7777, "7K777"}, {12346, "12K35"},  // five digits: rounded to four
        {99996, "100K"},  // and the rounding may carry into the next digit
        {4700, "4K7"},  // E24 values read as they always have
        {1.2, "1R2"},  // agrees with the table's 1.2000000000000002
        {1000000000, "1 GOhm"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(ResistanceLabel(c.ohms), c.label) << c.ohms;
    }
}

// What a board's listing writes must read back as the board's value through the parts-list value
// reader, and series values keep the labels people know.
TEST(ExactResistanceLabel, ReadsBackAsTheValueItNames)
{
    const FormatCase cases[] = {
        {12345, "12K345"},  // ResistanceLabel rounds it to 12K34
        {4700, "4K7"},     {10000, "10K"},           {4990, "4K99"},
        {1.2, "1R2"},      {1.23456, "1R23456"},     {12346, "12K346"},
        {99996, "99K996"}, {0.0123456, "0.0123456"}, {123456789, "123M456789"},
        {470.5, "470R5"},  {1000000000, "1 GOhm"},   {999999999, "999M999999"},
    };
    for (const FormatCase& c : cases) {
        const std::string label = ExactResistanceLabel(c.ohms);
        EXPECT_EQ(label, c.label) << c.ohms;
        // Compared exactly, so a label that drops even the last digit of 1.23456 fails.
        EXPECT_EQ(ReadResistorCell(label, 1).ohms, c.ohms) << label;
    }
}

// The labels of the standard values, decade by decade, as people write them.
std::vector<std::string> ExpectedStandardLabels()
{
    // Written out, because this decade has R as its letter and its whole numbers stand bare: 1 and
    // not 1R0.
    const char* const firstDecade[]
        = {"1",   "1R1", "1R2", "1R3", "1R5", "1R6", "1R8", "2",   "2R2", "2R4", "2R7", "3",
           "3R3", "3R6", "3R9", "4R3", "4R7", "5R1", "5R6", "6R2", "6R8", "7R5", "8R2", "9R1"};
    const int mantissas[]
        = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    std::vector<std::string> labels(std::begin(firstDecade), std::end(firstDecade));
    for (int m : mantissas) labels.push_back(std::to_string(m));
    for (int m : mantissas) labels.push_back(std::to_string(m * 10));
    // K goes before M to keep the list ascending, as it is compared index by index.
    for (const char* unit : {"K", "M"}) {
        for (int m : mantissas) {
            // 47 gives 4, K and 7, so 4K7; 10 gives 1K, since a zero behind the letter is dropped.
            labels.push_back(std::to_string(m / 10) + unit + (m % 10 ? std::to_string(m % 10) : ""));
        }
        for (int m : mantissas) labels.push_back(std::to_string(m) + unit);
        for (int m : mantissas) labels.push_back(std::to_string(m * 10) + unit);
    }
    labels.push_back("1 GOhm");
    return labels;
}

TEST(BaseValueLabel, EveryStandardValueFormatsAsItsName)
{
    const std::vector<std::string> expected = ExpectedStandardLabels();
    // Nine decades of 24 values and the final 1 GOhm make 217. A shorter list has to stop the test
    // here, or the loop would index past its end.
    ASSERT_EQ(expected.size(), 217u);
    for (int i = 0; i < 217; ++i) {
        EXPECT_EQ(BaseValueLabel(i), expected[static_cast<size_t>(i)]) << "index " << i;
    }
}

}  // namespace
