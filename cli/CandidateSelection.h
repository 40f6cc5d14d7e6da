#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/networks/NetworkRequest.h"
#include "engine/values/ResistanceText.h"

namespace zorvik {

// Reads the values one resistor position may use (--r1, --r2, --r3):
//   SERIES[:MIN..MAX]  SERIES e24, e12 or e6 (5 %), e48 (2 %), e96 (1 %) or e192 (0.5 %): what
//                      the series offers in every decade, plus 1 gigaohm, limited to
//                      MIN <= value <= MAX; either bound may be left out (e12:1k.., e96:..100k).
//                      Bounds are written like the required value.
//   VALUE,VALUE,...    any values from 0.01 ohm to 1 gigaohm (4k7,4k99,0.47): an E24 value is
//                      that table entry at 5 %, any other a stock value at 1 %.
//   @FILE              the stock list in FILE (StockList.h), each value with its own tolerance.
// The values come in the order given, repeats included. An empty list is not an error: a range
// may hold no value of the series, and the searches then simply find nothing.
// Values and bounds are read by ReadValueText, a lowercase m as `lowercaseM` says: mega for
// zorvik-calc, whose required value reads it so, refused where voltages read it as milli.
// Throws UsageError naming `argument` when the text is none of these, for a listed value outside
// the stock range and for a stock list that cannot be read, naming its file and line.
PositionValues ParseCandidateSelection(std::string_view text, const std::string& argument, LowercaseM lowercaseM);

// The table and lists of the positions' values; throws UsageError naming `arguments` when the
// values together are more than one table holds.
NetworkRequest CandidatesOf(const std::array<PositionValues, NetworkRequest::kPositions>& positions,
                            const std::string& arguments);

}  // namespace zorvik
