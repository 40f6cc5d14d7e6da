#pragma once

#include <string>
#include <string_view>

#include "BaseValueTable.h"

// Reads the values one resistor position may use (--r1, --r2, --r3):
//   SERIES[:MIN..MAX]  SERIES e24, e12 or e6: what the series offers in every decade, plus
//                      1 gigaohm, limited to MIN <= value <= MAX; either bound may be left out
//                      (e12:1k.., e6:..100k). Bounds are written like the required value.
//   VALUE,VALUE,...    standard values (4k7,10k,1M), each matching one table entry.
// The list comes back in ascending value order without repeats. An empty list is not an error:
// a range may hold no value of the series, and the searches then simply find nothing.
// Throws UsageError naming `argument` when the text is none of these.
CandidateList ParseCandidateSelection(std::string_view text, const BaseValueTable& table,
                                      const std::string& argument);
