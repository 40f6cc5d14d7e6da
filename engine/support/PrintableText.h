#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// An argument as an error message repeats it. Control characters (line breaks, tabs, the escape
// that starts a terminal's colour or cursor sequence, their 8-bit forms) and bytes that are not
// UTF-8 are shown as \n, \r, \t or \xNN, a backslash as \\, so that the message stays one line and
// cannot steer the terminal. Beyond kEchoedLength characters the text is cut and ends in "…".
inline constexpr size_t kEchoedLength = 60;
std::string Printable(std::string_view argument);

// Printable(argument) between single quotes.
std::string Quoted(std::string_view argument);

}  // namespace zorvik
