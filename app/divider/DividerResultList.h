#pragma once

#include <cstddef>
#include <vector>

namespace zorvik {

class CColorListCtrl;
struct DividerOutcome;

// How many dividers a Calculate of the Dividers window finds and lists, the best first.
inline constexpr int kDividersListedInWindow = 1000;

// The columns of the Dividers window's results list, each wide enough for its usual content in
// the list's font.
void SetUpDividerColumns(CColorListCtrl& list);

// Widens the columns alike to fill a list wider than they need; a narrower list keeps their
// widths and scrolls.
void StretchDividerColumns(CColorListCtrl& list);

// One row per divider of `outcome` in `order` (positions in outcome.rows): rank, legs, ratio,
// output, error, total, the worst-case range, the yield and its 95 % interval rounded to what
// the builds tell apart, the current and each leg's power. Volts, ohms, amperes and watts are
// written with four digits and their prefix (3.299 V, 33.10 kΩ, 362.5 µA), as an engineer reads
// them; the list's CSV keeps them whole. `greyed` writes them in the disabled text colour.
void FillDividerList(CColorListCtrl& list, const DividerOutcome& outcome, const std::vector<size_t>& order,
                     bool greyed);

// Writes the rows in the disabled text colour, or in the list's own again.
void GreyDividerList(CColorListCtrl& list, bool greyed);

// `order` sorted by column `column`'s figures (labels for the legs' columns), ascending or not;
// ties keep their order, so a second sort by another column keeps the first's within it.
void SortDividerOrder(const DividerOutcome& outcome, int column, bool ascending, std::vector<size_t>& order);

}  // namespace zorvik
