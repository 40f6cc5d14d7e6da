#pragma once

namespace zorvik {

class ResistorTolerances;
class ValueTable;
struct MainDialogUi;
struct NetResult;

// Fills the details area of the main dialog with `result`: resistor labels, their tolerances,
// the error, the net type and the net's tolerance, each control enabled as the net's number of
// resistors asks. `values` is the table the result was calculated with; each resistor counts with
// its position's tolerance from `tolerances`, or without them with its table entry's own (5 % for
// every E24 value, 1 % for E96 ...).
void ShowResultDetails(const MainDialogUi& ui, const NetResult& result, const ValueTable& values,
                       const ResistorTolerances& tolerances);
void ShowResultDetails(const MainDialogUi& ui, const NetResult& result, const ValueTable& values);

// Empties every text of the details area, for a calculation that makes the shown result stale;
// the enabled states stay.
void ClearResultDetails(const MainDialogUi& ui);

}  // namespace zorvik
