#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Where ParseRequiredValue reads the user's decimal separator from. The default reads the
// user's C++ locale (LC_ALL / LC_NUMERIC / LANG) on every call without touching the process's
// global C locale (a locale name the system lacks gives '.'); the desktop program installs its
// toolkit's locale instead. Passing nullptr puts the default back.
using DecimalSeparatorSource = char (*)();
void SetDecimalSeparatorSource(DecimalSeparatorSource source);
[[nodiscard]] char UserDecimalSeparator();

// Reads a required resistance in ohms: digits, at most one decimal separator and the multiplier
// letters k/K (1e3), m/M (1e6, mega), g/G (1e9), which may stand in place of the separator
// ("4k7" is 4700). The empty text reads as 0. Returns false and leaves `value` untouched when the
// text is rejected. The first overload asks UserDecimalSeparator() afresh on every call.
[[nodiscard]] bool ParseRequiredValue(std::string_view text, double& value);
[[nodiscard]] bool ParseRequiredValue(std::string_view text, double& value, char decimalSeparator);

// Short label of a resistance in ohms, from 0 up to below 10 gigaohms: 4R7, 470, 4K7, 2M2,
// "1 GOhm". Below 1 ohm: "0." and the hundredths as two digits (0.05 gives "0.05"), or the
// empty text when those are 0. Never fails.
[[nodiscard]] std::string FormatResistance(double ohms);

// FormatResistance of BaseValueTable entry `index` (0 to 216).
[[nodiscard]] std::string BaseValueLabel(int index);

// Label of any table value (0.01 ohm to 1 gigaohm): FormatResistance for the 217 E24 values, so
// they read as they always have; any other value exactly, in the same letter-for-separator form
// with as many significant digits as it has, up to four: 4990 gives 4K99, 10200 10K2, 1.02 1R02,
// 102000 102K, 1050000 1M05, 4999 4K999; below 1 ohm "0." and the digits, 0.47 giving 0.47.
[[nodiscard]] std::string ResistanceLabel(double ohms);

// ResistanceLabel when it reads back as `ohms` (every series value, 4K7, 10K, 4K99), else the
// same form with every digit the value needs: 12345 gives 12K345, 1.23456 1R23456. What a board's
// listing writes, so that a saved board reads back with its values.
[[nodiscard]] std::string ExactResistanceLabel(double ohms);

}  // namespace zorvik
