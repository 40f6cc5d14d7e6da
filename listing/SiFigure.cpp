#include "listing/SiFigure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zorvik {

namespace {

// A value's digits after rounding to a number of significant ones, and the power of ten of the
// first: 0.99996 to four digits is "1000" and 0. Rounding is std::to_chars' own, so the digits
// are exactly those printf would print.
struct RoundedDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

RoundedDigits Round(double value, int significant)
{
    char text[64];
    const std::to_chars_result written
        = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, significant - 1);
    const std::string_view scientific(text, written.ptr - text);
    RoundedDigits rounded;
    rounded.negative = scientific.front() == '-';
    const size_t e = scientific.find('e');
    for (const char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') rounded.digits += c;
    const std::string_view power = scientific.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+'), power.data() + power.size(), rounded.exponent);
    return rounded;
}

// The rounded digits with `exponent` taken off the first one's power: as many before the point as
// that leaves, zeros filled in where the digits do not reach.
std::string Placed(const RoundedDigits& rounded, int shift)
{
    const int before = rounded.exponent - shift + 1;  // digits before the point; may be 0 or less
    std::string text = rounded.negative ? "-" : "";
    if (before <= 0) {
        text += "0.";
        text.append(static_cast<size_t>(-before), '0');
        text += rounded.digits;
        return text;
    }
    const size_t whole = static_cast<size_t>(before);
    if (whole >= rounded.digits.size()) {
        text += rounded.digits;
        text.append(whole - rounded.digits.size(), '0');
        return text;
    }
    text += rounded.digits.substr(0, whole);
    text += '.';
    text += rounded.digits.substr(whole);
    return text;
}

std::string NonFinite(double value)
{
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

std::string WithExponent(const RoundedDigits& rounded)
{
    return Placed(rounded, rounded.exponent) + "e" + std::to_string(rounded.exponent);
}

}  // namespace

std::string SignificantFigure(double value, int significant)
{
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    significant = std::clamp(significant, 1, 17);
    const RoundedDigits rounded = Round(value, significant);
    if (rounded.exponent < -9 || rounded.exponent > 20) return WithExponent(rounded);
    return Placed(rounded, 0);
}

std::string SiFigure(double value, std::string_view unit, int significant)
{
    // From pico (10^-12) to tera (10^12); "\u00B5" is the micro sign.
    static constexpr std::array<std::string_view, 9> kPrefixes{"p", "n", "\u00B5", "m", "", "k", "M", "G", "T"};
    constexpr int kFirstGroup = -4;  // pico's power of a thousand
    std::string figure;
    std::string_view prefix;
    if (!std::isfinite(value))
        figure = NonFinite(value);
    else if (value == 0)
        figure = "0";
    else {
        const RoundedDigits rounded = Round(value, std::clamp(significant, 1, 17));
        const int group = static_cast<int>(std::floor(rounded.exponent / 3.0));
        const int index = group - kFirstGroup;
        if (index < 0 || index >= static_cast<int>(kPrefixes.size()))
            figure = WithExponent(rounded);
        else {
            figure = Placed(rounded, 3 * group);
            prefix = kPrefixes[static_cast<size_t>(index)];
        }
    }
    if (prefix.empty() && unit.empty()) return figure;
    return figure.append(" ").append(prefix).append(unit);
}

}  // namespace zorvik
