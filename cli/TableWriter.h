#pragma once

#include <ostream>

#include "listing/ResultListing.h"

namespace zorvik {

// The columns of the main window's results list (#, Value, Delta, R1, R2, R3, Net) as aligned
// text for a terminal: numbers right-aligned, labels and names left-aligned. Says so when no
// network was found, and says how many results there are when the listing leaves some out.
void WriteTable(const ResultListing& listing, std::ostream& out);

}  // namespace zorvik
