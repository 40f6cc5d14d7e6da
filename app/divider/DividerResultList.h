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
// the builds tell apart, the current and each leg's power.
void FillDividerList(CColorListCtrl& list, const DividerOutcome& outcome, const std::vector<size_t>& order);

// `order` sorted by column `column`'s figures (labels for the legs' columns), ascending or not;
// ties keep their order, so a second sort by another column keeps the first's within it.
void SortDividerOrder(const DividerOutcome& outcome, int column, bool ascending, std::vector<size_t>& order);

}  // namespace zorvik
