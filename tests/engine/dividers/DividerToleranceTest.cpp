#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerTarget.h"
#include "engine/dividers/DividerTolerance.h"
#include "tests/engine/dividers/DividerTestSupport.h"

using namespace zorvik;

namespace {

// A leg of one shape with its closed-form resistance at the low and the high limit, written
// out per shape rather than through LegParts.
struct LegForm {
    const char* name;
    LegParts parts;
    double low;
    double high;
};

std::vector<LegForm> LegForms()
{
    // 10k at 1 % with 4k7 at 5 %, in each shape; the single one a 6k8 at 2 %.
    const double a = 10000;
    const double b = 4700;
    return {
        {"single", Parts(Combination::kSingle, 6800, 2), 6800 * 0.98, 6800 * 1.02},
        {"series", Parts(Combination::kSeries, a, 1, b, 5), a * 0.99 + b * 0.95, a * 1.01 + b * 1.05},
        {"parallel", Parts(Combination::kParallel, a, 1, b, 5), 1 / (1 / (a * 0.99) + 1 / (b * 0.95)),
         1 / (1 / (a * 1.01) + 1 / (b * 1.05))},
    };
}

struct ModeForm {
    const char* name;
    DividerTarget target;
    double referenceTolerance;
};

// Vin * B / (T + B) is lowest with T high and B low; Vref * (1 + T / B) is lowest with T low,
// B high and the reference low.
TEST(DividerWorstCase, MeetsTheClosedFormForEveryPairOfLegShapes)
{
    const double vin = 12;
    const double vref = 0.8;
    const ModeForm modes[] = {
        {"vin and vout", DividerTarget::FromVinVout(vin, 3.3), 0},
        {"ratio", DividerTarget::FromRatio(0.275), 0},
        {"feedback", DividerTarget::FromFeedback(vref, 3.3), 1.5},
    };
    for (const ModeForm& mode : modes) {
        for (const LegForm& top : LegForms()) {
            for (const LegForm& bottom : LegForms()) {
                const std::string what = std::string(mode.name) + ": " + top.name + " over " + bottom.name;
                double low = 0;
                double high = 0;
                switch (mode.target.Mode()) {
                case DividerMode::Ratio:
                    low = bottom.low / (top.high + bottom.low);
                    high = bottom.high / (top.low + bottom.high);
                    break;
                case DividerMode::VinVout:
                    low = vin * bottom.low / (top.high + bottom.low);
                    high = vin * bottom.high / (top.low + bottom.high);
                    break;
                case DividerMode::Feedback:
                    low = vref * (1 - 0.015) * (1 + top.low / bottom.high);
                    high = vref * (1 + 0.015) * (1 + top.high / bottom.low);
                    break;
                }
                const OutputRange range = WorstCaseOutput(mode.target, top.parts, bottom.parts,
                                                          FeedbackSpread::OfTolerance(mode.referenceTolerance));
                EXPECT_NEAR(range.low, low, low * 1e-14) << what;
                EXPECT_NEAR(range.high, high, high * 1e-14) << what;
            }
        }
    }
}

// A datasheet's reference as min..max around its typical value and the feedback pin's current
// through the top leg: Vout = Vref (1 + T / B) +- I T is lowest with the reference at its
// minimum, T low, B high and the current drawn from the top leg, highest the other way round.
struct DatasheetCase {
    const char* what;
    FeedbackSpread feedback;
};

const DatasheetCase kDatasheetCases[] = {
    {"a reference range alone", {0.788 / 0.8, 0.812 / 0.8, 0}},
    {"a range lopsided about the typical reference", {0.79 / 0.8, 0.83 / 0.8, 0}},
    {"a pin current alone", {1, 1, 100e-9}},
    {"range and pin current together", {0.776 / 0.8, 0.824 / 0.8, 2e-6}},
};

TEST(DividerWorstCase, MeetsTheClosedFormWithAReferenceRangeAndPinCurrent)
{
    const double vref = 0.8;
    const DividerTarget target = DividerTarget::FromFeedback(vref, 3.3);
    for (const DatasheetCase& c : kDatasheetCases) {
        for (const LegForm& top : LegForms()) {
            for (const LegForm& bottom : LegForms()) {
                const FeedbackSpread& f = c.feedback;
                const double low = vref * f.referenceLow * (1 + top.low / bottom.high) - f.pinCurrent * top.low;
                const double high = vref * f.referenceHigh * (1 + top.high / bottom.low) + f.pinCurrent * top.high;
                const OutputRange range = WorstCaseOutput(target, top.parts, bottom.parts, f);
                const std::string what = std::string(c.what) + ": " + top.name + " over " + bottom.name;
                EXPECT_NEAR(range.low, low, low * 1e-14) << what;
                EXPECT_NEAR(range.high, high, high * 1e-14) << what;
            }
        }
    }
}

TEST(DividerWorstCase, IgnoresTheReferenceAndPinCurrentWithoutAReference)
{
    const LegParts top = Parts(Combination::kSingle, 8200, 5);
    const LegParts bottom = Parts(Combination::kSingle, 3300, 5);
    const DividerTarget target = DividerTarget::FromVinVout(12, 3.3);
    const OutputRange plain = WorstCaseOutput(target, top, bottom, {});
    const OutputRange given = WorstCaseOutput(target, top, bottom, {0.98, 1.02, 1e-3});
    EXPECT_EQ(plain.low, given.low);
    EXPECT_EQ(plain.high, given.high);
}

}  // namespace
