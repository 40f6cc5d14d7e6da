#pragma once

#include <cstddef>

class QColor;

namespace zorvik {

class CColorListCtrl;
class ResistorTolerances;
class ResultSet;
class ValueTable;

// The results list of the main dialog (control 1017).

// The list shows at most this many results, the best ones.
inline constexpr size_t kMaxListedResults = 1000;

// Inserts the seven columns ("#", "Value", "Delta", "R1", "R2", "R3", "Net"), centred, with
// widths in 64ths of the list's usable width, and colours the captions.
void SetUpResultColumns(CColorListCtrl& list);

// Shares the list's present usable width among the columns again, as SetUpResultColumns did;
// for a list that has grown or shrunk.
void FitResultColumns(CColorListCtrl& list);

// Replaces the rows by the first kMaxListedResults results, in the set's order: row i shows
// result i, which the details area relies on. The cells are the table's of zorvik-calc
// (NetworkRowCells); `values` and `tolerances` are those the results were calculated with.
void FillResultList(CColorListCtrl& list, const ResultSet& results, const ValueTable& values,
                    const ResistorTolerances& tolerances);

// Shows string `stringId` in `color` while the list is empty; a missing string leaves the
// message as it was.
void SetEmptyMessageFromString(CColorListCtrl& list, int stringId, const QColor& color);

}  // namespace zorvik
