#pragma once

#include <QStringList>

#include <functional>

class QSettings;
class QWidget;

namespace zorvik {

class ResistorPositions;
struct MainDialogUi;

// What the main window keeps between runs (CZorvikDlg::KeepSessionIn): the Required text, the
// ticked net types, each position's series or stock list and its unticked values, the "= R1"
// boxes, the window's place and size and the last folder of Save as CSV. Restoring passes over
// whatever cannot be used: a value of the wrong type, a Required text longer than the field
// takes, a window that would lie off every screen.

void SaveMainSession(QSettings& settings, const MainDialogUi& ui, const ResistorPositions& positions,
                     const QString& csvFolder, const QWidget& window);

// Each position's series or stock list, through `showStockList` for a stock list (false when it
// cannot be shown), and its unticked values. A stock list that no longer exists leaves its
// position with the series 24, and a line for the user in the list returned.
[[nodiscard]] QStringList RestoreResistorPositions(const QSettings& settings, ResistorPositions& positions,
                                                   const QStringList& stockLists,
                                                   const std::function<bool(int, const QString&)>& showStockList);
// The "= R1" boxes, the Required text and the net types; the window then follows them.
void RestoreMainInputs(const QSettings& settings, const MainDialogUi& ui);
// The last folder of Save as CSV, and the window's place, size and maximized state.
void RestoreMainWindowPlace(const QSettings& settings, QString& csvFolder, QWidget& window);

}  // namespace zorvik
