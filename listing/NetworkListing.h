#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "listing/ResultListing.h"

namespace zorvik {

// Every format of a network listing comes from one table of columns; a column a format does not
// have is left out of it, and the R4 columns are left out of every format unless the listing is
// of a four-resistor shape (ShownPositions).

// The header "rank,value,delta,r1,r2,r3,net,tolerance" (with r4 after r3 for a four-resistor
// shape), then one line per listed result: rank from 1, value and delta as "%.9f", the resistor
// labels (empty where unused), the net name and the network's tolerance in percent as "%.2f".
// Labels are quoted as RFC 4180 asks when they need it.
void WriteNetworkCsv(const ResultListing& listing, std::ostream& out);

// The columns of the main window's results list (#, Value, Delta, R1, R2, R3, Net; R4 before Net
// for a four-resistor shape) as aligned text for a terminal: numbers right-aligned, labels and
// names left-aligned, no trailing blanks. Says so when no network was found, and says how many
// results there are when the listing leaves some out.
void WriteNetworkTable(const ResultListing& listing, std::ostream& out);

// One JSON object: "required", "mask", "total" (all results held) and "results", the listed
// results with "rank", "value", "delta", "r1", "r2", "r3" (labels, null where unused),
// "r1Index", "r2Index", "r3Index" (-1 where unused), "net", "tolerance" (the network's, in
// percent, with two decimals as csv writes it) and "r1Tolerance", "r2Tolerance", "r3Tolerance"
// (each resistor's in percent, null where unused); the r4 keys too for a four-resistor shape.
// Each result stands on a line of its own.
//
// Numbers are written in their shortest round-trip form (4700, 4702.400000000001, 1e+09) by
// std::to_chars: nlohmann's own float output is one digit longer for a few numbers in every
// thousand. A number that is not finite becomes null, as nlohmann writes it. nlohmann writes
// every string, so escaping stays its business.
void WriteNetworkJson(const ResultListing& listing, std::ostream& out);

// The titles of the table's columns, R4 among them only with `fourResistors`; the main window's
// list shows them too.
std::vector<std::string> NetworkTitles(bool fourResistors);

// The cells of listed result `n` (from 0) under NetworkTitles, exactly as the table writes them.
std::vector<std::string> NetworkRowCells(const ResultListing& listing, size_t n);

}  // namespace zorvik
