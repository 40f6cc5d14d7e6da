#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Values that every reader of a value accepts in every locale, for messages.
inline constexpr const char* kValueExamples = "4k7, 4.7k, 4700, 2M2";

// Reads a value as the main window's field does (ParseRequiredValue), with the full stop as the
// decimal separator in every locale, so that a script or a stock file means the same for every
// user, and else with the user's own separator. Returns false and leaves `value` untouched when neither reads it.
bool ReadValueText(std::string_view text, double& value);

// The decimal separators ReadValueText accepts, quoted for a message: '.' or '.' or ','.
std::string AcceptedSeparators();

}  // namespace zorvik
