/*
 * Turns a number with an optional SI prefix into a double: the prefix is cut off the end first,
 * then the rest is converted and scaled, so 800m becomes 800 times 1e-3.
 */
#include "engine/values/SiQuantity.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

struct Prefix {
    std::string_view text;
    double factor;
};

constexpr std::array<Prefix, 7> kPrefixes{{
    {"p", 1e-12},
    {"n", 1e-9},
    {"u", 1e-6},
    {"\xC2\xB5", 1e-6},
    {"m", 1e-3},
    {"k", 1e3},
    {"M", 1e6},
}};

}  // namespace

bool ReadSiQuantity(std::string_view text, double& value)
{
    double factor = 1.0;
    for (const Prefix& prefix : kPrefixes) {
        // Strictly longer than the prefix, so a lone "m" keeps its letter and fails as a number.
        if (text.size() > prefix.text.size() && text.ends_with(prefix.text)) {
            factor = prefix.factor;
            text.remove_suffix(prefix.text.size());
            break;
        }
    }
    std::string number(text);
    const char own = UserDecimalSeparator();
    // Text with a full stop is left as it is: where the user's separator is a comma, "1.234,5"
    // stops at the comma and is refused.
    if (own != '.' && number.find('.') == std::string::npos) {
        for (char& c : number) {
            if (c == own) c = '.';
        }
    }
    double read = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, read);
    // from_chars is content with a leading number, so `stop` must be at the end or "3.3x" would
    // pass.
    if (number.empty() || error != std::errc() || stop != end) return false;
    value = read * factor;
    return true;
}

}  // namespace zorvik
