// FormatResistance over every double from 0 up to below 10 gigaohms.
// Input: 8 bytes; their number, taken modulo the bit pattern of 1e10, is the bit pattern of the
// value. Non-negative doubles are ordered like their bit patterns, so every value of the range
// is reachable and nothing outside it is ever passed.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/values/ValueText.h"
#include "fuzz/FuzzCheck.h"

using namespace zorvik;

namespace {

constexpr size_t kMaxLabelLength = 12;

bool IsLabelCharacter(char c)
{
    return (c >= '0' && c <= '9') || std::string_view(".RKM").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const double ohms = std::bit_cast<double>(bits % std::bit_cast<uint64_t>(1e10));

    const std::string label = FormatResistance(ohms);
    FuzzCheck(label.size() <= kMaxLabelLength, "a label of a few characters");
    FuzzCheck(ohms < 1 || !label.empty(), "a label for every value from 1 ohm");
    FuzzCheck(label == "1 GOhm" || std::all_of(label.begin(), label.end(), IsLabelCharacter),
              "digits, the decimal point and the unit letters R, K, M only");
    return 0;
}
