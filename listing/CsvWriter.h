#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Appends one CSV field, quoted as RFC 4180 asks when it holds a comma, a double quote or a
// line break (inner quotes doubled); any other field is written as it is.
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace zorvik
