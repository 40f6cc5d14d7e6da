#include "FixedDecimal.h"

#include <charconv>

void AppendFixed9(std::string& out, double value) {
    // The largest double has 309 integer digits; sign, point and nine decimals fit with room.
    char digits[330];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 9);
    out.append(digits, written.ptr);
}
