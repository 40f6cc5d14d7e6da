#pragma once

#include <optional>
#include <string_view>

namespace zorvik {

// A second reading of the required-value rules, written from the rules themselves rather than
// from ParseRequiredValue's walk. With D for digits, s for the separator and L for one of
// kmgKMG, exactly these texts are accepted:
//   D*, D* s D*      a plain number
//   D* L D*          the letter standing in the separator's place (4k7)
//   D* s D* L        a letter after a separator, as the very last character only (4.7k)
// Returns the value in ohms of an accepted text, nothing for a rejected one.
std::optional<double> ReferenceRequiredValue(std::string_view text, char separator);

}  // namespace zorvik
