// A csv field as the writers write it (listing/CsvWriter.h): quoted only where RFC 4180 asks.
#include <gtest/gtest.h>

#include <string>

#include "listing/CsvWriter.h"

namespace zorvik {
namespace {

struct CsvFieldCase {
    const char* field;
    const char* written;
};

class CsvField : public testing::TestWithParam<CsvFieldCase> { };

TEST_P(CsvField, IsQuotedOnlyWhereRfc4180AsksForIt)
{
    // The writer appends to the string it is given, so it starts empty to hold this field alone.
    std::string out;
    AppendCsvField(out, GetParam().field);
    EXPECT_EQ(out, GetParam().written);
}

// A comma, a quote, a line feed or a carriage return brings the quotes on, and a quote inside is
// doubled. Blanks, brackets and bars do not, and an empty field stays empty instead of becoming a
// pair of quotes.
INSTANTIATE_TEST_SUITE_P(Fields, CsvField,
                         testing::Values(CsvFieldCase{"(R1 + R2) || R3", "(R1 + R2) || R3"},
                                         CsvFieldCase{"1 GOhm", "1 GOhm"}, CsvFieldCase{"", ""},
                                         CsvFieldCase{"a,b", "\"a,b\""},
                                         CsvFieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                         CsvFieldCase{"two\nlines", "\"two\nlines\""},
                                         CsvFieldCase{"cr\r", "\"cr\r\""}));

}  // namespace
}  // namespace zorvik
