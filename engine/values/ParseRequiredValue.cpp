#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

constexpr std::string_view kMultiplierLetters = "kmgKMG";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// k/K kilo, m/M mega (never milli), g/G giga.
double MultiplierOf(char letter)
{
    switch (letter) {
    case 'k':
    case 'K': return 1e3;
    case 'm':
    case 'M': return 1e6;
    default: return 1e9;
    }
}

bool HasSecondOccurrence(std::string_view text, size_t first, std::string_view characters)
{
    return first != std::string_view::npos && text.find_first_of(characters, first + 1) != std::string_view::npos;
}

// Reads the longest leading decimal number (digits, at most one '.', digits) of a text made of
// digits and '.' only; a text without digits reads as 0. Too many integer digits for a double
// give +infinity, too many leading zeros after the point 0, as strtod would.
double ReadLeadingNumber(const std::string& number)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string_view integerPart = std::string_view(number).substr(0, number.find('.'));
        const bool large = integerPart.find_first_not_of('0') != std::string_view::npos;
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return error == std::errc() ? value : 0.0;
}

}  // namespace

bool ParseRequiredValue(std::string_view text, double& value)
{
    return ParseRequiredValue(text, value, UserDecimalSeparator());
}

bool ParseRequiredValue(std::string_view text, double& value, char decimalSeparator)
{
    const std::string_view separator(&decimalSeparator, 1);
    if (HasSecondOccurrence(text, text.find_first_of(kMultiplierLetters), kMultiplierLetters)
        || HasSecondOccurrence(text, text.find(decimalSeparator), separator)) {
        return false;
    }

    // The number is collected with '.' for the separator, whichever the user's is. A multiplier
    // letter takes the separator's place (4k7); after a separator or letter has been seen, only
    // a letter may follow, and it ends the walk.
    std::string number;
    size_t accepted = 0;
    bool seen = false;
    double multiplier = 1.0;
    for (char c : text) {
        if (IsDigit(c)) {
            number += c;
            ++accepted;
        } else if (c == decimalSeparator) {
            if (seen) {
                break;
            }
            number += '.';
            ++accepted;
            seen = true;
        } else if (kMultiplierLetters.find(c) != std::string_view::npos) {
            multiplier = MultiplierOf(c);
            number += '.';
            ++accepted;
            if (seen) {
                break;
            }
            seen = true;
        }
    }
    if (accepted < text.size()) {
        return false;  // some character was neither digit, separator nor letter, or came too late
    }
    value = ReadLeadingNumber(number) * multiplier;
    return true;
}

}  // namespace zorvik
