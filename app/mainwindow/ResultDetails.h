#pragma once

namespace zorvik {

class BaseValueTable;
struct MainDialogUi;
struct NetResult;

// Every resistor counts with this tolerance (percent), whatever series it was drawn from.
inline constexpr double kResistorTolerance = 5.0;

// Fills the details area of the main dialog with `result`: resistor
// labels, their tolerances, the error, the net type and the net's tolerance, each control
// enabled as the net's number of resistors asks.
void ShowResultDetails(const MainDialogUi& ui, const NetResult& result, const BaseValueTable& values);

// Empties every text of the details area, for a calculation that makes the shown result stale;
// the enabled states stay.
void ClearResultDetails(const MainDialogUi& ui);

}  // namespace zorvik
