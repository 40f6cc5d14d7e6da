#pragma once

#include <ostream>

#include "engine/boards/Board.h"
#include "engine/boards/Consolidation.h"

namespace zorvik {

// What a consolidation writer prints: the board as read and how each row is built afterwards.
struct BoardListing {
    const Board& board;
    const Consolidation& consolidation;
};

// The csv header, exactly:
//   references,value,allow_pct,keep,net,r1,r2,result,error_pct
// then one line per board row in the board's order: the references as the file writes them, the
// old value's label, the allowance in percent, keep yes or no, the net (single, series or
// parallel), the labels of the parts (r2 empty for a single), the result in ohms and its error
// in percent of the old value. Numbers as printf's "%.9g" writes them in the C locale; fields
// quoted as RFC 4180 asks when they need it.
void WriteBoardCsv(const BoardListing& listing, std::ostream& out);

// The summary ("23 positions, 14 values before, 8 after, proven smallest"; past the time limit
// "best found, at least N needed"), the rows skipped, the new values, then the rows as aligned
// text: references, old value, allowance, new part(s) (4K7, 1K + 3K3, 10K || 10K), result and
// error.
void WriteBoardTable(const BoardListing& listing, std::ostream& out);

// One JSON object: "positionsBefore", "valuesBefore", "valuesAfter", "proven", "values" (the
// new values' labels, ascending) and "rows", each with the csv's columns in camelCase
// ("references", "value", "allowPct", "keep", "net", "r1", "r2", "result", "errorPct"); numbers as
// in csv, keep and proven as true or false, labels as strings, r2 null for a single.
void WriteBoardJson(const BoardListing& listing, std::ostream& out);

}  // namespace zorvik
