#pragma once

namespace zorvik {

class CColorListCtrl;
struct DividerOutcome;

// Most dividers the window lists.
inline constexpr int kMostListedDividers = 1000;

// The columns of the Dividers window's results list, each wide enough for its usual content in
// the list's font.
void SetUpDividerColumns(CColorListCtrl& list);

// One row per divider of `outcome`, best first: rank, legs, ratio, output, error, total, the
// worst-case range and the yield.
void FillDividerList(CColorListCtrl& list, const DividerOutcome& outcome);

}  // namespace zorvik
