#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "listing/NetworkListing.h"

namespace zorvik {

// Appends one CSV field, quoted as RFC 4180 asks when it holds a comma, a double quote or a
// line break (inner quotes doubled); any other field is written as it is.
void AppendCsvField(std::string& out, std::string_view field);

// The network csv under the name the Networks of four window still calls it by.
inline void WriteCsv(const ResultListing& listing, std::ostream& out)
{
    WriteNetworkCsv(listing, out);
}

}  // namespace zorvik
