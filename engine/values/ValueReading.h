#pragma once

#include <string>
#include <string_view>

#include "engine/values/ResistanceText.h"

namespace zorvik {

// Values that every reader of a value accepts in every locale, for messages.
inline constexpr const char* kValueExamples = "4k7, 4.7k, 4700, 2M2";

// Reads the main window's Required field: ParseRequiredValue with the user's decimal separator,
// and, for a text it rejects, ReadResistanceText with the same separator and m for mega. So the
// forms engineers write (4R7, 10 kΩ, blanks around the value) are accepted besides, and a text
// ParseRequiredValue accepts keeps its value to the last bit. Returns false and leaves `value`
// untouched when neither reads the text.
[[nodiscard]] bool ReadRequiredField(std::string_view text, double& value);

// Reads a value as the Required field does, with the full stop as the decimal separator in every
// locale, so that a script means the same for every user, and else with the user's own
// separator: zorvik-calc's REQUIRED and its value lists. With LowercaseM::kRefused (resistances
// read beside voltages and currents) only ReadResistanceText reads, with either separator.
// Returns false or the fault and leaves `value` untouched when the text does not read.
[[nodiscard]] bool ReadValueText(std::string_view text, double& value);
[[nodiscard]] ResistanceTextFault ReadValueText(std::string_view text, LowercaseM lowercaseM, double& value);

// The decimal separators ReadValueText accepts, quoted for a message: '.' or '.' or ','.
std::string AcceptedSeparators();

}  // namespace zorvik
