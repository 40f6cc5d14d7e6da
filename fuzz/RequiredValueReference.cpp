#include "fuzz/RequiredValueReference.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

namespace zorvik {

namespace {

constexpr std::string_view kDigits = "0123456789";
// Each letter with its factor; the lower-case m is mega here too, never milli.
constexpr std::pair<char, double> kLetterFactors[]
    = {{'k', 1e3}, {'K', 1e3}, {'m', 1e6}, {'M', 1e6}, {'g', 1e9}, {'G', 1e9}};

const std::pair<char, double>* LetterFactor(char c)
{
    const auto found = std::find_if(std::begin(kLetterFactors), std::end(kLetterFactors),
                                    [c](const auto& entry) { return entry.first == c; });
    return found != std::end(kLetterFactors) ? found : nullptr;
}

}  // namespace

std::optional<double> ReferenceRequiredValue(std::string_view text, char separator)
{
    const auto count = [&](auto belongs) { return std::count_if(text.begin(), text.end(), belongs); };
    const auto separators = count([&](char c) { return c == separator; });
    const auto letters = count([](char c) { return LetterFactor(c) != nullptr; });
    const auto digits = count([](char c) { return kDigits.find(c) != std::string_view::npos; });
    if (digits + separators + letters != static_cast<std::ptrdiff_t>(text.size()) || separators > 1 || letters > 1) {
        return std::nullopt;
    }

    const size_t separatorAt = text.find(separator);
    const size_t letterAt = text.find_first_of("kmgKMG");
    if (separators == 1 && letters == 1 && !(separatorAt < letterAt && letterAt + 1 == text.size())) {
        return std::nullopt;
    }

    // The separator, or else the letter, marks the decimal point; every other character is a
    // digit or the one trailing letter.
    const size_t point = separators == 1 ? separatorAt : letterAt;
    std::string number;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kDigits.find(text[i]) != std::string_view::npos) {
            number += text[i];
        } else if (i == point) {
            number += '.';
        }
    }
    // strtod runs in the C locale (nothing here changes it), so the full stop is its point;
    // a text without digits ("", ".", "k") converts nothing and gives 0.
    const double value = std::strtod(number.c_str(), nullptr);
    return letters == 1 ? value * LetterFactor(text[letterAt])->second : value;
}

}  // namespace zorvik
