#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/ResistanceText.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

// The unit letters, largest first, each with the power of ten it stands for.
struct Unit {
    int exponent;
    char letter;
};
constexpr std::array<Unit, 3> kUnits = {{{6, 'M'}, {3, 'K'}, {0, 'R'}}};

// A board's labels must read back as the value they name; a series value computed in floating
// point (1.2000000000000002) still reads back as its decimal name within this.
constexpr double kReadBackTolerance = 1e-12;

// The label of a value that is not an E24 value: its significant digits (`fractionDigits` + 1,
// rounded, or all the digits that name the double when not given; trailing zeros dropped) with
// the unit letter in the place of the decimal point.
std::string LetterLabel(double ohms, std::optional<int> fractionDigits)
{
    // "d.ddde±x": the significant digits and the decimal exponent.
    char buffer[64];
    const auto written = fractionDigits
        ? std::to_chars(buffer, buffer + sizeof buffer, ohms, std::chars_format::scientific, *fractionDigits)
        : std::to_chars(buffer, buffer + sizeof buffer, ohms, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits(1, text[0]);
    if (e > 1) digits.append(text.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    if (exponent < 0) {
        std::string label = "0.";
        label.append(static_cast<size_t>(-exponent - 1), '0');
        return label + digits;
    }
    const Unit& unit
        = *std::find_if(kUnits.begin(), kUnits.end(), [&](const Unit& u) { return exponent >= u.exponent; });
    const size_t wholeDigits = static_cast<size_t>(exponent - unit.exponent + 1);
    if (digits.size() < wholeDigits) {
        digits.append(wholeDigits - digits.size(), '0');
    }
    const std::string whole = digits.substr(0, wholeDigits);
    const std::string fraction = digits.substr(wholeDigits);
    if (unit.letter == 'R' && fraction.empty()) {
        return whole;  // whole ohms go without a letter, as 470 does
    }
    return whole + unit.letter + fraction;
}

}  // namespace

std::string ResistanceLabel(double ohms)
{
    const BaseValueTable& e24 = *SharedBaseValueTable();
    const int index = e24.IndexOf(ohms);
    return index >= 0 ? FormatResistance(e24[index].value) : LetterLabel(ohms, 3);
}

std::string ExactResistanceLabel(double ohms)
{
    std::string label = ResistanceLabel(ohms);
    double readBack = 0.0;
    if (ReadResistanceText(label, ".", LowercaseM::kRefused, readBack) == ResistanceTextFault::kNone
        && std::abs(readBack - ohms) <= kReadBackTolerance * ohms) {
        return label;
    }
    return LetterLabel(ohms, std::nullopt);
}

}  // namespace zorvik
