#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "engine/boards/Board.h"
#include "engine/boards/Consolidation.h"

namespace zorvik {

// How each position of a board is built afterwards: for every board row, one serving per
// position, in the order of its positions.
using PositionServings = std::vector<std::vector<RowServing>>;

// Each row's serving for every one of its positions.
[[nodiscard]] PositionServings ServingsByPosition(const Board& board, const Consolidation& consolidation);

// Whether a position served so changes: it takes a network, or another value than the row's.
[[nodiscard]] bool ChangesValue(const BoardRow& row, const RowServing& serving);

// The parts list `text`, read as `board`, written back as it came (its preamble, columns,
// separator, quoting, line ends and every row that keeps its value, byte for byte) with only the
// value cells of changed rows replaced by the new part's label (ExactResistanceLabel; "1K + 3K3"
// or "10K || 10K" for a network), followed by the tolerance and package when the old cell gave
// them after its value ("9K76 1%", "10K/R0402"). A value cell keeps its quotes and the blanks around it, and is
// quoted when the new label needs it; in a fixed-width list it keeps its width when the label
// fits. A row whose positions now take different parts is split into one row per part, each with
// its references (parted as the row parts them) and, when the file has one, its quantity.
void WriteBoardParts(std::string_view text, const Board& board, const PositionServings& servings, std::ostream& out);

// The header "reference,old,new,package,error_pct", then one line per position that changes, in
// the board's order: its reference, the old and new labels, the package and the error in percent
// of the old value ("%.9g").
void WriteBoardChanges(const Board& board, const PositionServings& servings, std::ostream& out);

}  // namespace zorvik
