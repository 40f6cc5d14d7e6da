#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Reads a voltage or a current as people write them: a decimal number, optionally in exponent
// form (1e-4), followed by at most one SI prefix: p, n, u (or µ) for micro, m for milli, k, M.
// Unlike a resistance, m is milli here: 800m is 0.8. The decimal separator is the full stop, or
// the user's own (UserDecimalSeparator). Returns false and leaves `value` untouched for any other
// text; the sign and the size of the number are the caller's to judge.
[[nodiscard]] bool ReadSiQuantity(std::string_view text, double& value);

// Reads a quantity that may carry its unit symbol, as people write volts: ReadSiQuantity's number
// and prefix, then `symbol` (either case), and one blank between the number and what follows:
// "12", "12 V", "3.3V", "800 mV", "800m", "1.2 kV", "1e-4 V". A symbol twice, a prefix alone or a
// prefix after the symbol do not read. Returns false and leaves `value` untouched then.
[[nodiscard]] bool ReadSiQuantity(std::string_view text, std::string_view symbol, double& value);

// Examples for messages: "3.3, 800m, 100u, 1e-4".
inline constexpr const char* kQuantityExamples = "3.3, 800m, 100u, 1e-4";

}  // namespace zorvik
