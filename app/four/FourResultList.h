#pragma once

namespace zorvik {

class CColorListCtrl;
struct FourOutcome;

// The columns of the Networks of four window's results list: #, value, delta, R1 to R4, the
// net's formula and its tolerance.
void SetUpFourColumns(CColorListCtrl& list);

// Widens the columns alike to fill a list wider than they need; a narrower list keeps their
// widths and scrolls.
void StretchFourColumns(CColorListCtrl& list);

// One row per network of `outcome`, best first: row i shows network i, which the details rely
// on. Value and delta as zorvik-calc writes them (nine decimals), the tolerance with two.
void FillFourList(CColorListCtrl& list, const FourOutcome& outcome);

}  // namespace zorvik
