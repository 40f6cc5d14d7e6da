#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/dividers/DividerTarget.h"

using namespace zorvik;

namespace {

struct BadTargetCase {
    const char* what;
    std::function<DividerTarget()> make;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(DividerTarget, RefusesEveryRatioOutsideZeroToOne)
{
    const BadTargetCase cases[] = {
        {"ratio 0", [] { return DividerTarget::FromRatio(0); }},
        {"ratio 1", [] { return DividerTarget::FromRatio(1); }},
        {"ratio above 1", [] { return DividerTarget::FromRatio(1.5); }},
        {"negative ratio", [] { return DividerTarget::FromRatio(-0.2); }},
        {"ratio not a number", [] { return DividerTarget::FromRatio(kNaN); }},
        {"vout equal to vin", [] { return DividerTarget::FromVinVout(5, 5); }},
        {"vout above vin", [] { return DividerTarget::FromVinVout(3.3, 5); }},
        {"vin of 0 volts", [] { return DividerTarget::FromVinVout(0, 1); }},
        {"negative vout", [] { return DividerTarget::FromVinVout(12, -3); }},
        {"infinite vin", [] { return DividerTarget::FromVinVout(kInfinity, 3); }},
        {"feedback vout equal to vref", [] { return DividerTarget::FromFeedback(0.8, 0.8); }},
        {"feedback vout below vref", [] { return DividerTarget::FromFeedback(1.25, 1.0); }},
        {"vref not a number", [] { return DividerTarget::FromFeedback(kNaN, 3.3); }},
    };
    for (const BadTargetCase& c : cases) EXPECT_THROW(c.make(), DividerTargetError) << c.what;
}

struct ModeCase {
    const char* what;
    DividerTarget target;
    double ratio;
    double output;
};

// A divider of exactly the target's ratio gives exactly the asked output in every mode: the
// feedback formula Vref * (1 + T / B) and the plain one Vin * B / (T + B) must both meet it.
TEST(DividerTarget, ADividerOfTheTargetRatioGivesTheAskedOutput)
{
    const ModeCase cases[] = {
        {"ratio", DividerTarget::FromRatio(0.25), 0.25, 0.25},
        {"vin and vout", DividerTarget::FromVinVout(12, 3), 0.25, 3},
        {"feedback", DividerTarget::FromFeedback(0.8, 3.2), 0.25, 3.2},
    };
    for (const ModeCase& c : cases) {
        EXPECT_DOUBLE_EQ(c.target.Ratio(), c.ratio) << c.what;
        EXPECT_DOUBLE_EQ(c.target.OutputOf(30000, 10000), c.output) << c.what;
        EXPECT_NEAR(c.target.ErrorOf(30000, 10000), 0.0, 1e-15) << c.what;
        // A bottom leg 1 % high raises the output in the plain modes and lowers it in feedback.
        const double error = c.target.ErrorOf(30000, 10100);
        EXPECT_EQ(error > 0, c.target.Mode() != DividerMode::Feedback) << c.what;
    }
}

// The feedback divider hangs from the output, so its current is Vout / (T + B), which is also
// Vref / B; the plain divider's is Vin / (T + B).
TEST(DividerTarget, CurrentIsTheVoltageAcrossBothLegsOverTheirSum)
{
    const DividerTarget feedback = DividerTarget::FromFeedback(0.8, 3.3);
    EXPECT_DOUBLE_EQ(feedback.CurrentOf(31200, 10000), feedback.OutputOf(31200, 10000) / 41200);
    EXPECT_DOUBLE_EQ(DividerTarget::FromVinVout(12, 3.3).CurrentOf(8200, 3300), 12.0 / 11500);
    EXPECT_EQ(DividerTarget::FromRatio(0.5).CurrentOf(1000, 1000), 0.0);
}

}  // namespace
