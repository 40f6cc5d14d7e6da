#pragma once

#include <string>

// Appends `value` exactly as printf's "%.9f" writes it in the C locale. std::to_chars is
// specified by printf's formats but never looks at a locale, so the full stop is certain
// whatever the user's settings are, and it is several times faster than snprintf.
void AppendFixed9(std::string& out, double value);
