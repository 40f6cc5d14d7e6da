// Volts as people type them into a field or an option: with or without the V, a prefix and one
// blank; anything else is refused and leaves the value as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/values/SiQuantity.h"
#include "engine/values/ValueText.h"
#include "tests/cli/CaseName.h"
#include "tests/engine/values/SeparatorSources.h"
#include "tests/engine/values/UntouchedValue.h"

using namespace zorvik;

namespace {

using engine_test::kUntouched;

// One text with its expected outcome; the separator is a full stop unless the case names another
// source.
struct VoltsCase {
    const char* text;
    std::optional<double> volts;  // nullopt: refused
    char (*separator)() = &engine_test::FullStop;
};

class VoltsText : public testing::TestWithParam<VoltsCase> {
protected:
    // The separator source is shared by the whole program, so one left set here would carry over
    // into later tests.
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }
};

TEST_P(VoltsText, ReadsWhatAnEngineerWritesAndRefusesTheRest)
{
    const VoltsCase& sample = GetParam();
    SetDecimalSeparatorSource(sample.separator);
    double volts = kUntouched;
    const bool read = ReadSiQuantity(sample.text, "V", volts);
    // An accepted text needs both a true result and the right number. A refused one must also
    // leave the exact sentinel in volts, which shows that nothing was written before the refusal.
    if (sample.volts) {
        ASSERT_TRUE(read) << sample.text;
        EXPECT_DOUBLE_EQ(volts, *sample.volts) << sample.text;
    } else {
        EXPECT_FALSE(read) << sample.text;
        EXPECT_EQ(volts, kUntouched) << sample.text;
    }
}

// Case matters in a prefix but not in the unit: 800 mV is 0.8 and 2 MV is 2e6, while 3.3v equals
// 3.3V. With a comma as separator a full stop still reads, but 3,3 V is refused when the separator
// is a full stop. The blank may stand only between number and prefix or unit, so 12 k V fails.
INSTANTIATE_TEST_SUITE_P(
    Volts, VoltsText,
    testing::Values(VoltsCase{"12", 12.0}, VoltsCase{"12 V", 12.0}, VoltsCase{"12V", 12.0}, VoltsCase{"3.3V", 3.3},
                    VoltsCase{"3.3v", 3.3}, VoltsCase{"800 mV", 0.8}, VoltsCase{"800mV", 0.8}, VoltsCase{"800m", 0.8},
                    VoltsCase{"800 m", 0.8}, VoltsCase{"1.2 kV", 1200.0}, VoltsCase{"1.2k", 1200.0},
                    VoltsCase{"2 MV", 2e6}, VoltsCase{"100 uV", 1e-4}, VoltsCase{"100 \xC2\xB5V", 1e-4},
                    VoltsCase{"5 nV", 5e-9}, VoltsCase{"1e-4 V", 1e-4}, VoltsCase{"1e99", 1e99},
                    VoltsCase{"-3.3 V", -3.3}, VoltsCase{"3,3 V", 3.3, &engine_test::Comma},
                    VoltsCase{"3.3 V", 3.3, &engine_test::Comma}, VoltsCase{"3,3 V", std::nullopt},
                    VoltsCase{"12 VV", std::nullopt}, VoltsCase{"12 V V", std::nullopt},
                    VoltsCase{"12 Vm", std::nullopt}, VoltsCase{"12  V", std::nullopt},
                    VoltsCase{"12 k V", std::nullopt}, VoltsCase{"12 A", std::nullopt}, VoltsCase{"12 q", std::nullopt},
                    VoltsCase{"m", std::nullopt}, VoltsCase{"mV", std::nullopt}, VoltsCase{"V", std::nullopt},
                    VoltsCase{" V", std::nullopt}, VoltsCase{"", std::nullopt}, VoltsCase{"twelve", std::nullopt}),
    [](const testing::TestParamInfo<VoltsCase>& info) {
        // Test names must be unique within a suite, and the text 3,3 V occurs twice, so the index
        // is appended to keep the names apart.
        return CaseName(std::string(info.param.text) + (info.param.separator == &engine_test::Comma ? " comma" : "")
                        + " " + std::to_string(info.index));
    });

}  // namespace
