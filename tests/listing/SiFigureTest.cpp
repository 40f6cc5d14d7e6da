/*
 * Checks how a number is written for people: SiFigure gives four significant digits with an SI
 * prefix and a unit, SignificantFigure a chosen number of digits without a prefix. The cases lie
 * where such code tends to slip, at rounding that reaches the next power of ten, signed zero, and
 * sizes no prefix covers.
 */
#include "listing/SiFigure.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorvik {
namespace {

struct SiCase {
    double value;
    const char* unit;
    const char* expected;
};

TEST(SiFigureTest, PicksThePrefixAndKeepsFourDigits)
{
    // Trailing zeros count as digits and stay, as in 24.00 k. Zero is written bare, and negative
    // zero loses its sign.
    const SiCase cases[] = {
        {362.5e-6, "A", "362.5 \u00B5A"},
        {3.154e-3, "W", "3.154 mW"},
        {3.2994, "V", "3.299 V"},
        {24000, "\u03A9", "24.00 k\u03A9"},
        {1.2e6, "\u03A9", "1.200 M\u03A9"},
        {4.7e9, "\u03A9", "4.700 G\u03A9"},
        {1e-6, "A", "1.000 \u00B5A"},
        {12.5e-9, "A", "12.50 nA"},
        {0.1, "A", "100.0 mA"},
        {-0.00123456, "A", "-1.235 mA"},
        {-33.333333, "V", "-33.33 V"},
        {0, "V", "0 V"},
        {-0.0, "V", "0 V"},
    };
    for (const SiCase& c : cases) EXPECT_EQ(SiFigure(c.value, c.unit), c.expected) << c.value;
}

TEST(SiFigureTest, RoundingCarriesIntoTheNextPrefix)
{
    // The prefix has to fit the rounded number: 999.96 to four digits is 1000, so it becomes 1.000
    // kV, while 999.94 stays at 999.9 V.
    const SiCase cases[] = {
        {999.96, "V", "1.000 kV"},
        {999.94, "V", "999.9 V"},
        {999.96e-6, "A", "1.000 mA"},
        {0.99996, "V", "1.000 V"},
        {-999999, "\u03A9", "-1.000 M\u03A9"},
        {999.96e9, "\u03A9", "1.000 T\u03A9"},
    };
    for (const SiCase& c : cases) EXPECT_EQ(SiFigure(c.value, c.unit), c.expected) << c.value;
}

TEST(SiFigureTest, BeyondPicoAndTeraTakesAnExponent)
{
    EXPECT_EQ(SiFigure(1.5e-15, "A"), "1.500e-15 A");
    EXPECT_EQ(SiFigure(2e15, "\u03A9"), "2.000e15 \u03A9");
    EXPECT_EQ(SiFigure(std::numeric_limits<double>::infinity(), "V"), "inf V");
    // With neither prefix nor unit, no blank may trail behind the text.
    EXPECT_EQ(SiFigure(std::numeric_limits<double>::quiet_NaN(), ""), "nan");
}

TEST(SiFigureTest, AnEmptyUnitLeavesThePrefixAlone)
{
    EXPECT_EQ(SiFigure(4700, ""), "4.700 k");
    EXPECT_EQ(SiFigure(47, ""), "47.00");
}

TEST(SignificantFigureTest, KeepsTheDigitsWithoutAPrefix)
{
    // Digits beyond those kept become zeros before the decimal point, so 12346 gives 12350; very
    // large and very small values change to an exponent.
    const struct {
        double value;
        int significant;
        const char* expected;
    } cases[] = {
        {-33.3333333, 4, "-33.33"},
        {0.000123449, 4, "0.0001234"},
        {0.99996, 4, "1.000"},
        {12346, 4, "12350"},
        {12345, 4, "12340"},  // exactly half: to even, as printf,
        {100, 4, "100.0"},
        {0, 4, "0"},
        {-0.0, 4, "0"},
        {2.5, 2, "2.5"},
        {1e-12, 4, "1.000e-12"},
        {1e25, 3, "1.00e25"},
    };
    for (const auto& c : cases) EXPECT_EQ(SignificantFigure(c.value, c.significant), c.expected) << c.value;
}

}  // namespace
}  // namespace zorvik
