#pragma once

#include <ostream>
#include <string>

#include "engine/boards/Board.h"
#include "engine/boards/BoardSweep.h"
#include "engine/boards/Consolidation.h"

namespace zorvik {

// What a consolidation writer prints: the board as read and how each row is built afterwards.
// Every value is written by its ExactResistanceLabel, so that a saved board reads back with the
// values it names.
struct BoardListing {
    const Board& board;
    const Consolidation& consolidation;
};

// "23 positions, 14 values before, 8 after, proven smallest"; past the time limit "..., 8 after,
// best found within the time limit; at least 6 needed", or when only the ties were cut short
// "..., proven smallest; ties not settled within the time limit" ("before Cancel" when a stop
// ended it). The first line of the table, and the window's status line.
[[nodiscard]] std::string BoardSummary(const Board& board, const Consolidation& consolidation);

// "Rows skipped: 2 do-not-populate, 1 jumper, 3 of other parts, 1 without references,
// 1 unreadable", each part left out when there are none; empty when no row was set aside.
[[nodiscard]] std::string BoardSkippedRows(const Board& board);

// "line 7 (R9): skipped, cannot read the value 'RC0603FR-0710KL'; ...": one line.
[[nodiscard]] std::string SkippedRowText(const SkippedRow& row);

// "line 4: (C1,R5) C1 is no resistor; ...": one line.
[[nodiscard]] std::string BoardNoticeText(const BoardNotice& notice);

// How a row is built afterwards: "4K7", "1K + 3K3" or "10K || 10K".
[[nodiscard]] std::string BoardParts(const RowServing& serving);

// Why a row cannot be served, one line: "line 9 (R13): no candidate serves 12K1 within 0.5 %; the
// nearest is 12K (-0.826446 %)", the nearest left out when there is no candidate at all.
[[nodiscard]] std::string UnservedRowText(const BoardRow& row, const UnservedRow& unserved);

// The csv header, exactly:
//   references,value,allow_pct,keep,net,r1,r2,result,error_pct
// then one line per board row in the board's order: the references as the file writes them, the
// old value's label, the allowance in percent, keep yes or no, the net (single, series or
// parallel), the labels of the parts (r2 empty for a single), the result in ohms and its error
// in percent of the old value. Numbers as printf's "%.9g" writes them in the C locale; fields
// quoted as RFC 4180 asks when they need it.
void WriteBoardCsv(const BoardListing& listing, std::ostream& out);

// The summary ("23 positions, 14 BOM lines before, 8 after, proven smallest"; past the time limit
// "best found, at least N needed"), the rows skipped, the new values, how many positions a
// network serves ("Positions on networks: 3; each needs a second footprint"), then the rows as aligned
// text: references, old value, allowance, new part(s) (4K7, 1K + 3K3, 10K || 10K), result and
// error.
void WriteBoardTable(const BoardListing& listing, std::ostream& out);

// One JSON object: "positionsBefore", "valuesBefore", "valuesAfter", "proven", "tiesSettled"
// (among the smallest sets this one was proven the best by the ties), "values" (the
// new values' labels, ascending) and "rows", each with the csv's columns in camelCase
// ("references", "value", "allowPct", "keep", "net", "r1", "r2", "result", "errorPct"); numbers as
// in csv, keep and proven as true or false, labels as strings, r2 null for a single. Then the rows
// set apart: "jumpers" and "notFitted" ({"line", "references", "value"} as the file writes it),
// "skipped" ({"line", "references", "kind", "reason"}, kind one of noReference, otherPart,
// resistorArray, trimmer, thermistor, unreadable) and the reader's "notices" ({"line", "text"}).
void WriteBoardJson(const BoardListing& listing, std::ostream& out);

// A sweep of allowances: the BOM lines and values after consolidation at each, proven or with
// the bound ("at least 6"), or "none serves" where no candidate serves every position. Table:
// "Allowance %  BOM lines  Values  Proven" under the summary of the board ("20 positions, 16 BOM
// lines, 16 values before"); csv: allow_pct,lines_after,values_after,proven,fewest_possible, the
// counts empty and proven "none" where none serves; json: {"positionsBefore", "linesBefore",
// "valuesBefore", "sweep": [{"allowPct", "linesAfter", "valuesAfter", "proven",
// "fewestPossible"}]}, the counts null where none serves.
void WriteSweepTable(const Board& board, const BoardSweep& sweep, std::ostream& out);
void WriteSweepCsv(const BoardSweep& sweep, std::ostream& out);
void WriteSweepJson(const Board& board, const BoardSweep& sweep, std::ostream& out);

}  // namespace zorvik
