#include "listing/FixedDecimal.h"

#include <charconv>

namespace zorvik {

void AppendFixed(std::string& out, double value, int decimals)
{
    // The largest double has 309 integer digits; sign, point and the nine decimals of a value
    // fit with room.
    char digits[330];
    const std::to_chars_result written
        = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    out.append(digits, written.ptr);
}

std::string General9(double value)
{
    char digits[32];
    const std::to_chars_result written
        = std::to_chars(digits, digits + sizeof digits, value == 0 ? 0.0 : value, std::chars_format::general, 9);
    return std::string(digits, written.ptr);
}

}  // namespace zorvik
