// The readers of each place a resistance is typed (engine/ValueReading.h): the Required field
// only accepts more than ParseRequiredValue, zorvik-calc reads the full stop in every locale,
// and a lowercase m is mega or refused as the place says.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/values/ValueReading.h"
#include "engine/values/ValueText.h"
#include "tests/engine/values/SeparatorSources.h"
#include "tests/engine/values/UntouchedValue.h"

using namespace zorvik;

namespace {

using engine_test::kUntouched;

using engine_test::Comma;
using engine_test::FullStop;

class ValueReadingTest : public testing::Test {
protected:
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }
};

// Every text of up to four characters from the letters that matter: whatever ParseRequiredValue
// accepts, the field reads to the very same double.
TEST_F(ValueReadingTest, TheRequiredFieldReadsEveryTextParseRequiredValueAcceptsAsItDoes)
{
    const std::string alphabet = "07.,kmMGR \xCE";  // \xCE starts the two bytes of Ω
    for (char (*separator)() : {&FullStop, &Comma}) {
        SetDecimalSeparatorSource(separator);
        std::vector<std::string> texts{""};
        for (size_t length = 1; length <= 4; ++length) {
            const size_t shorter = texts.size();
            for (size_t t = 0; t < shorter; ++t) {
                if (texts[t].size() != length - 1) continue;
                for (char c : alphabet) texts.push_back(texts[t] + c + (c == '\xCE' ? "\xA9" : ""));
            }
        }
        for (const std::string& text : texts) {
            double literal = kUntouched;
            if (!ParseRequiredValue(text, literal)) continue;
            double field = kUntouched;
            ASSERT_TRUE(ReadRequiredField(text, field)) << '"' << text << '"';
            EXPECT_EQ(std::memcmp(&field, &literal, sizeof field), 0) << '"' << text << '"';
        }
    }
}

struct FieldCase {
    const char* text;
    double ohms;
};

TEST_F(ValueReadingTest, TheRequiredFieldAcceptsTheFormsEngineersWrite)
{
    SetDecimalSeparatorSource(&FullStop);
    const FieldCase accepted[] = {
        {"4R7", 4.7},          {"R47", 0.47},     {"1R02", 1.02},  {"10 k\u03A9", 10000},
        {"4.7 kohm", 4700},    {"220 ohm", 220},  {"1 GOhm", 1e9}, {" 47", 47},
        {"47 ", 47},           {"4700ohm", 4700}, {"1m", 1e6},  // the field's m is mega, as it always was
        {"2m2 \u03A9", 2.2e6},
    };
    for (const FieldCase& c : accepted) {
        double ohms = kUntouched;
        EXPECT_TRUE(ReadRequiredField(c.text, ohms)) << c.text;
        EXPECT_EQ(ohms, c.ohms) << c.text;
    }
    // What the field refused stays refused, but for the forms above.
    for (const char* text :
         {"4 7", "4,7", "-5", "+5", "1e3", "4.7.1", "4.7kk", "4k7m", "4k.7", "4.k7", "..", "4\xC2\xB5", "4k7 k", "R"}) {
        double ohms = kUntouched;
        EXPECT_FALSE(ReadRequiredField(text, ohms)) << '"' << text << '"';
        EXPECT_EQ(ohms, kUntouched) << text;
    }
}

TEST_F(ValueReadingTest, TheRequiredFieldTakesTheUsersSeparatorOnly)
{
    SetDecimalSeparatorSource(&Comma);
    double ohms = kUntouched;
    EXPECT_TRUE(ReadRequiredField("4,7 k\u03A9", ohms));
    EXPECT_EQ(ohms, 4700);
    EXPECT_FALSE(ReadRequiredField("4.7 k\u03A9", ohms));
    EXPECT_FALSE(ReadRequiredField("4.7", ohms));
}

struct ScriptCase {
    const char* text;
    LowercaseM lowercaseM;
    ResistanceTextFault fault;
    double ohms;
};

TEST_F(ValueReadingTest, ScriptsReadTheFullStopEverywhereAndALowercaseMAsThePlaceSays)
{
    SetDecimalSeparatorSource(&Comma);
    const ScriptCase cases[] = {
        {"4.7k", LowercaseM::kMega, ResistanceTextFault::kNone, 4700},
        {"4,7k", LowercaseM::kMega, ResistanceTextFault::kNone, 4700},
        {"4R7", LowercaseM::kMega, ResistanceTextFault::kNone, 4.7},
        {"4,7 k\u03A9", LowercaseM::kRefused, ResistanceTextFault::kNone, 4700},
        {"1m", LowercaseM::kMega, ResistanceTextFault::kNone, 1e6},
        {"1m", LowercaseM::kRefused, ResistanceTextFault::kLowercaseM, kUntouched},
        {"1 m\u03A9", LowercaseM::kRefused, ResistanceTextFault::kLowercaseM, kUntouched},
        {"1M", LowercaseM::kRefused, ResistanceTextFault::kNone, 1e6},
        // ParseRequiredValue's zero for a text without digits is the Required field's alone.
        {"k", LowercaseM::kRefused, ResistanceTextFault::kUnreadable, kUntouched},
        {"4 7", LowercaseM::kMega, ResistanceTextFault::kUnreadable, kUntouched},
    };
    for (const ScriptCase& c : cases) {
        double ohms = kUntouched;
        EXPECT_EQ(ReadValueText(c.text, c.lowercaseM, ohms), c.fault) << c.text;
        EXPECT_EQ(ohms, c.ohms) << c.text;
    }
}

}  // namespace
