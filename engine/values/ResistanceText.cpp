#include "engine/values/ResistanceText.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace zorvik {

namespace {

// Space, tab, and the no-break spaces that spreadsheets and schematic tools put between a number
// and its unit (U+00A0, and U+202F in French number formats).
constexpr std::string_view kBlanks[] = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};
// Greek capital omega and the ohm sign; words for the unit are compared without letter case.
constexpr std::string_view kUnitSymbols[] = {"\xCE\xA9", "\xE2\x84\xA6"};
constexpr std::string_view kUnitWords[] = {"ohms", "ohm"};

size_t BlankLengthAtStart(std::string_view text)
{
    for (std::string_view blank : kBlanks)
        if (text.starts_with(blank)) return blank.size();
    return 0;
}

size_t BlankLengthAtEnd(std::string_view text)
{
    for (std::string_view blank : kBlanks)
        if (text.ends_with(blank)) return blank.size();
    return 0;
}

std::string_view WithoutTrailingBlanks(std::string_view text)
{
    for (size_t blank = BlankLengthAtEnd(text); blank > 0; blank = BlankLengthAtEnd(text)) text.remove_suffix(blank);
    return text;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithWord(std::string_view text, std::string_view lowercaseWord)
{
    if (text.size() < lowercaseWord.size()) return false;
    const std::string_view end = text.substr(text.size() - lowercaseWord.size());
    for (size_t i = 0; i < end.size(); ++i)
        if (LowerAscii(end[i]) != lowercaseWord[i]) return false;
    return true;
}

// The text without one unit at its end and the blanks before it.
std::string_view WithoutUnit(std::string_view text)
{
    for (std::string_view symbol : kUnitSymbols)
        if (text.ends_with(symbol)) return WithoutTrailingBlanks(text.substr(0, text.size() - symbol.size()));
    for (std::string_view word : kUnitWords)
        if (EndsWithWord(text, word)) return WithoutTrailingBlanks(text.substr(0, text.size() - word.size()));
    return text;
}

// The power of ten a letter stands for, in the mark's place or after the number.
std::optional<int> ExponentOf(char letter)
{
    switch (letter) {
    case 'R':
    case 'r': return 0;
    case 'k':
    case 'K': return 3;
    case 'm':
    case 'M': return 6;
    case 'g':
    case 'G': return 9;
    default: return std::nullopt;
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as its digits and the power of ten of the last one: 4K99 is 499 times 10^1.
struct DecimalNumber {
    std::string digits;
    int exponent = 0;
    bool lowercaseM = false;
};

// Reads digits with one mark: a decimal mark, or a letter standing in its place or ending the
// text (4k7, k47, 4.7k). A letter after a decimal mark must end the text: 4.k7 is refused.
std::optional<DecimalNumber> ReadNumber(std::string_view text, std::string_view decimalMarks)
{
    DecimalNumber number;
    int fractionDigits = 0;
    bool marked = false;
    bool lettered = false;
    int letterExponent = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            number.digits += c;
            if (marked) ++fractionDigits;
        } else if (decimalMarks.find(c) != std::string_view::npos) {
            if (marked) return std::nullopt;
            marked = true;
        } else if (const std::optional<int> exponent = ExponentOf(c)) {
            if (lettered || (marked && i + 1 != text.size())) return std::nullopt;
            lettered = true;
            marked = true;
            letterExponent = *exponent;
            number.lowercaseM = c == 'm';
        } else {
            return std::nullopt;
        }
    }
    if (number.digits.empty()) return std::nullopt;
    number.exponent = letterExponent - fractionDigits;
    return number;
}

// The double nearest the number: one correctly rounded conversion of "DIGITSeEXPONENT".
double ValueOf(const DecimalNumber& number)
{
    const std::string scientific = number.digits + 'e' + std::to_string(number.exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
    if (error != std::errc::result_out_of_range) return value;
    // The decimal exponent of the leading digit decides between too large and too small.
    const size_t leading = number.digits.find_first_not_of('0');
    if (leading == std::string::npos) return 0.0;
    const long long magnitude
        = static_cast<long long>(number.digits.size() - leading) - 1 + static_cast<long long>(number.exponent);
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::string_view WithoutSurroundingBlanks(std::string_view text)
{
    for (size_t blank = BlankLengthAtStart(text); blank > 0; blank = BlankLengthAtStart(text))
        text.remove_prefix(blank);
    return WithoutTrailingBlanks(text);
}

ResistanceTextFault ReadResistanceText(std::string_view text, std::string_view decimalMarks, LowercaseM lowercaseM,
                                       double& ohms)
{
    const std::string_view body = WithoutUnit(WithoutSurroundingBlanks(text));
    // A letter after the number may stand apart from it, as in "10 k" from "10 kΩ".
    std::string compact(body);
    if (!body.empty() && ExponentOf(body.back())) {
        compact = WithoutTrailingBlanks(body.substr(0, body.size() - 1));
        compact += body.back();
    }
    const std::optional<DecimalNumber> number = ReadNumber(compact, decimalMarks);
    if (!number) return ResistanceTextFault::kUnreadable;
    if (number->lowercaseM && lowercaseM == LowercaseM::kRefused) return ResistanceTextFault::kLowercaseM;
    ohms = ValueOf(*number);
    return ResistanceTextFault::kNone;
}

}  // namespace zorvik
