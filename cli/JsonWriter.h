#pragma once

#include <ostream>

#include "listing/ResultListing.h"

namespace zorvik {

// One JSON object: "required", "mask", "total" (all results held) and "results", the listed
// results with "rank", "value", "delta", "r1", "r2", "r3" (labels, null where unused),
// "r1Index", "r2Index", "r3Index" (-1 where unused), "net", "tolerance" (the network's, in
// percent, with two decimals as csv writes it) and "r1Tolerance", "r2Tolerance", "r3Tolerance"
// (each resistor's in percent, null where unused). Each result stands on a line of its own.
//
// Numbers are written in their shortest round-trip form (4700, 4702.400000000001, 1e+09) by
// std::to_chars: nlohmann's own float output is one digit longer for a few numbers in every
// thousand. A number that is not finite becomes null, as nlohmann writes it. nlohmann writes
// every string, so escaping stays its business.
void WriteJson(const ResultListing& listing, std::ostream& out);

}  // namespace zorvik
