#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zorvik {

// A test name made of the description of a table row: GoogleTest takes letters, digits and
// underscores only, so every other character becomes an underscore.
inline std::string CaseName(std::string_view what)
{
    std::string name;
    for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace zorvik
