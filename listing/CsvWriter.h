#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "listing/ResultListing.h"

namespace zorvik {

// Appends one CSV field, quoted as RFC 4180 asks when it holds a comma, a double quote or a
// line break (inner quotes doubled); any other field is written as it is.
void AppendCsvField(std::string& out, std::string_view field);

// The header "rank,value,delta,r1,r2,r3,net,tolerance" (with r4 after r3 when a four-resistor
// shape was asked), then one line per listed result: rank from 1, value and delta as "%.9f", the
// resistor labels (empty where unused), the net name and the network's tolerance in percent as
// "%.2f".
inline constexpr int kToleranceDecimals = 2;
void WriteCsv(const ResultListing& listing, std::ostream& out);

}  // namespace zorvik
