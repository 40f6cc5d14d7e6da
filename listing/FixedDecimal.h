#pragma once

#include <string>

namespace zorvik {

// Appends `value` exactly as printf's "%.Nf" writes it in the C locale, N being `decimals`
// (at most 9).
// std::to_chars is specified by printf's formats but never looks at a locale, so the full stop
// is certain whatever the user's settings are, and it is several times faster than snprintf.
void AppendFixed(std::string& out, double value, int decimals);

// AppendFixed with nine decimals, the form of values and deltas.
inline void AppendFixed9(std::string& out, double value)
{
    AppendFixed(out, value, 9);
}

// `value` as printf's "%.9g" writes it in the C locale, by std::to_chars in general form with nine
// significant digits; a zero prints as 0, never -0.
[[nodiscard]] std::string General9(double value);

}  // namespace zorvik
