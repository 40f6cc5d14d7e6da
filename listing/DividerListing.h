#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/dividers/DividerPipeline.h"
#include "engine/dividers/DividerTarget.h"

namespace zorvik {

// What a divider writer prints: the rows, best first, and the target they were found for.
struct DividerListing {
    const DividerTarget& target;
    std::vector<DividerRow> rows;
    bool hasYield = false;  // a Monte Carlo run was asked for
    // The total was bounded to kDefaultMinTotal..kDefaultMaxTotal because the request gave neither
    // a total nor a current bound: an empty listing says so, and how to lift it.
    bool defaultTotal = false;
};

// The csv header, exactly:
//   rank,ratio,error_pct,top,bottom,total,vout,vout_min,vout_max,current,p_top,p_bottom,yield_pct,
//   yield_low,yield_high
// (one line) then one line per divider. Numbers as printf's "%.9g" writes them in the C locale;
// fields that do not apply are empty: without a voltage vout, current, p_top and p_bottom
// (vout_min and vout_max are then ratios), without a Monte Carlo run yield_pct and its 95 %
// Wilson interval yield_low..yield_high, in percent. Labels are quoted as RFC 4180 asks when
// they need it.
void WriteDividerCsv(const DividerListing& listing, std::ostream& out);

// The same columns as aligned text, numbers right-aligned, leaving out the columns that do not
// apply; says so when no divider was found.
void WriteDividerTable(const DividerListing& listing, std::ostream& out);

// One JSON object: "mode" (ratio, vin-vout or feedback), "ratio" (the target's), "vin", "vref"
// and "vout" (the target's volts, null where the mode has none) and "results", the dividers each
// on a line of its own with "rank", "ratio", "errorPct", "top", "bottom", "total", "vout",
// "voutMin", "voutMax", "current", "pTop", "pBottom", "yieldPct", "yieldLow" and "yieldHigh",
// null where csv leaves the field empty; numbers as in csv.
void WriteDividerJson(const DividerListing& listing, std::ostream& out);

}  // namespace zorvik
