#include <cmath>
#include <string>

#include "engine/values/BaseValueTable.h"
#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

// The small additions make every stored table value format as its decimal name although some
// are stored a hair below it (9.1 is 9.0999999999999996...); they are far below any digit shown.
constexpr double kFractionNudge = 0.0002;
constexpr double kUnitNudge = 0.002;

long long WholePart(double x)
{
    return static_cast<long long>(x);
}

// "<whole units><letter>" and, when the remainder below one unit is not 0, the digit of its
// tenths of a unit: 4700 gives 4K7, 47000 gives 47K, 1050 gives 1K0.
std::string UnitLabel(double ohms, double unit, char letter)
{
    std::string label = std::to_string(WholePart(ohms / unit + kUnitNudge)) + letter;
    const long long remainder = WholePart(std::floor(std::fmod(ohms + kFractionNudge, unit)));
    if (remainder > 0) {
        label += std::to_string(remainder / WholePart(unit / 10));
    }
    return label;
}

}  // namespace

std::string FormatResistance(double ohms)
{
    if (!std::isfinite(ohms)) {
        return {};
    }
    if (ohms < 1) {
        const long long hundredths = WholePart(std::floor(std::fmod(ohms + kFractionNudge, 1) * 100));
        if (hundredths <= 0) {
            return {};
        }
        return (hundredths < 10 ? "0.0" : "0.") + std::to_string(hundredths);
    }

    double decade = 1;  // the largest power of ten not above ohms
    if (ohms >= 10) {
        while (ohms / decade >= 10) {
            decade *= 10;
        }
    }
    if (decade == 1e9) {
        return "1 GOhm";
    }
    if (decade > 1e5) {
        return UnitLabel(ohms, 1e6, 'M');
    }
    if (decade > 1e2) {
        return UnitLabel(ohms, 1e3, 'K');
    }
    std::string label = std::to_string(WholePart(ohms + kFractionNudge));
    const long long tenths = WholePart(std::floor(std::fmod(ohms + kFractionNudge, 1) * 10));
    if (tenths > 0) {
        label += 'R' + std::to_string(tenths);
    }
    return label;
}

std::string BaseValueLabel(int index)
{
    static const BaseValueTable table;
    return FormatResistance(table[index].value);
}

}  // namespace zorvik
