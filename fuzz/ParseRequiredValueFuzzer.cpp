// ParseRequiredValue against the independent reading of its rules, with either separator.
// Input: the first byte chooses the separator (',' for a comma, anything else a full stop);
// the rest is the text of the "Required:" field.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/values/ValueText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/RequiredValueReference.h"

using namespace zorvik;

namespace {

char g_separator = '.';

char FuzzedSeparator()
{
    return g_separator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    g_separator = data[0] == ',' ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // A value that no text reads as, to see that a rejection leaves it alone.
    constexpr double kUntouched = -0.125;
    double given = kUntouched;
    const bool accepted = ParseRequiredValue(text, given, g_separator);

    // The overload the main window calls asks for the user's separator; it must agree.
    SetDecimalSeparatorSource(&FuzzedSeparator);
    double asked = kUntouched;
    const bool acceptedAsked = ParseRequiredValue(text, asked);
    SetDecimalSeparatorSource(nullptr);
    FuzzCheck(accepted == acceptedAsked && given == asked, "both overloads read a text alike");

    const std::optional<double> expected = ReferenceRequiredValue(text, g_separator);
    FuzzCheck(accepted == expected.has_value(), "accepted exactly when the rules accept");
    if (accepted) {
        FuzzCheck(given == *expected, "the value the rules give");
        FuzzCheck(given >= 0, "never a negative value");
    } else {
        FuzzCheck(std::memcmp(&given, &kUntouched, sizeof given) == 0, "a rejected text leaves the value alone");
    }
    return 0;
}
