#include "engine/values/SiQuantity.h"

#include <array>
#include <cctype>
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

// `text` without `ending` when it ends with it and holds more.
bool RemoveEnding(std::string_view& text, std::string_view ending)
{
    if (ending.empty() || text.size() <= ending.size() || !text.ends_with(ending)) return false;
    text.remove_suffix(ending.size());
    return true;
}

// The factor of the prefix `text` ends with, which is then removed; 1 without one.
double RemovePrefix(std::string_view& text)
{
    for (const Prefix& prefix : kPrefixes) {
        if (RemoveEnding(text, prefix.text)) return prefix.factor;
    }
    return 1.0;
}

// A decimal number in the full stop or the user's own separator, and nothing else.
bool ReadDecimal(std::string_view text, double& value)
{
    std::string number(text);
    const char own = UserDecimalSeparator();
    if (own != '.' && number.find('.') == std::string::npos) {
        for (char& c : number) {
            if (c == own) c = '.';
        }
    }
    double read = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, read);
    if (number.empty() || error != std::errc() || stop != end) return false;
    value = read;
    return true;
}

}  // namespace

bool ReadSiQuantity(std::string_view text, double& value)
{
    const double factor = RemovePrefix(text);
    double read = 0.0;
    if (!ReadDecimal(text, read)) return false;
    value = read * factor;
    return true;
}

bool ReadSiQuantity(std::string_view text, std::string_view symbol, double& value)
{
    std::string lower(symbol);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!RemoveEnding(text, symbol)) RemoveEnding(text, lower);
    const double factor = RemovePrefix(text);
    RemoveEnding(text, " ");
    double read = 0.0;
    if (!ReadDecimal(text, read)) return false;
    value = read * factor;
    return true;
}

}  // namespace zorvik
