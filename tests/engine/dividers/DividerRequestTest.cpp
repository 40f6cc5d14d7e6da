// The voltages of a divider request: each field reads the units engineers write, and a refusal
// names the field to correct, also where only the two voltages together ask for the impossible.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/dividers/DividerRequest.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

// One row of the table: the two voltage texts and what reading them must give. When `refused` is
// nullopt the row expects a target of `ratio`; otherwise it expects a refusal naming that field,
// and `ratio` is not looked at.
struct VoltagesCase {
    const char* what;
    DividerMode mode;
    const char* source;  // Vin, or Vref in feedback mode
    const char* vout;
    std::optional<DividerField> refused;  // nullopt: read
    double ratio = 0.0;  // of the target read
};

class DividerVoltages : public testing::TestWithParam<VoltagesCase> { };

TEST_P(DividerVoltages, ReadTheirUnitsOrNameTheFieldAtFault)
{
    const VoltagesCase& sample = GetParam();
    // The mode is not handed to the reader: it has to follow from which of vin and vref is filled,
    // so exactly one of them is set.
    DividerRequestText text;
    (sample.mode == DividerMode::Feedback ? text.vref : text.vin) = sample.source;
    text.vout = sample.vout;
    if (!sample.refused) {
        const DividerRequest request = ReadDividerRequest(text);
        EXPECT_EQ(request.target.Mode(), sample.mode);
        // The ratio is Vout / Vin for a plain divider and Vref / Vout in feedback mode: 3 / 12 and
        // 0.8 / 3.2 both give 0.25.
        EXPECT_DOUBLE_EQ(request.target.Ratio(), sample.ratio);
        // Leaving here keeps accepted rows out of the part below, where a successful read counts
        // as a failure.
        return;
    }
    try {
        (void)ReadDividerRequest(text);
        // Reached only when the read did not throw.
        FAIL() << "read " << sample.source << " and " << sample.vout;
    } catch (const DividerRequestError& error) {
        // `refused` holds a value here, since rows without one have returned above.
        EXPECT_EQ(error.Field(), *sample.refused) << error.what();
        EXPECT_NE(std::string(error.what()), "");
    }
}

constexpr DividerMode kDivider = DividerMode::VinVout;
constexpr DividerMode kFeedback = DividerMode::Feedback;

// The last rows pair voltages whose ratio comes too close to 0 or 1, and the field blamed differs:
// 1 pV from 12 V is a ratio of about 8e-14 and blames Vout, while 1e-12 V against 3.3 V is about
// 3e-13 and blames Vref. Each description becomes part of a test name, so no two may yield the
// same one.
INSTANTIATE_TEST_SUITE_P(
    Units, DividerVoltages,
    testing::Values(VoltagesCase{"plain numbers", kDivider, "12", "3", std::nullopt, 0.25},
                    VoltagesCase{"volts with a blank", kDivider, "12 V", "3 V", std::nullopt, 0.25},
                    VoltagesCase{"volts without a blank", kDivider, "12V", "3.3V", std::nullopt, 3.3 / 12},
                    VoltagesCase{"millivolts", kDivider, "1.2 kV", "300 mV", std::nullopt, 0.3 / 1200},
                    VoltagesCase{"a reference in millivolts", kFeedback, "800m", "3.2 V", std::nullopt, 0.25},
                    VoltagesCase{"Vin's symbol twice", kDivider, "12 VV", "3.3", DividerField::Vin},
                    VoltagesCase{"Vout a prefix alone", kDivider, "12", "m", DividerField::Vout},
                    VoltagesCase{"Vin empty", kDivider, "", "3.3", DividerField::Vin},
                    VoltagesCase{"Vin negative", kDivider, "-12 V", "3.3", DividerField::Vin},
                    VoltagesCase{"Vref in amperes", kFeedback, "800 mA", "3.3", DividerField::Vref},
                    VoltagesCase{"Vin beyond what figures hold", kDivider, "1e200", "3.3", DividerField::Vin},
                    VoltagesCase{"Vin far too high for Vout", kDivider, "1e99", "3.3", DividerField::Vin},
                    VoltagesCase{"Vout far too low for Vin", kDivider, "12", "1 pV", DividerField::Vout},
                    VoltagesCase{"Vout next to Vin", kDivider, "12", "11.99999999999", DividerField::Vout},
                    VoltagesCase{"Vref far too low for Vout", kFeedback, "1e-12", "3.3", DividerField::Vref},
                    VoltagesCase{"Vout far too high for Vref", kFeedback, "800m", "1e12 V", DividerField::Vout}),
    [](const testing::TestParamInfo<VoltagesCase>& info) { return CaseName(info.param.what); });

}  // namespace
