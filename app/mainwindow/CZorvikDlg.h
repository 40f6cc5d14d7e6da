#pragma once

#include <QIcon>
#include <QPointer>

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <memory>

#include "app/dialogs/MsgBox.h"
#include "app/mainwindow/CalculateCommand.h"
#include "app/mainwindow/ResistorPositions.h"
#include "app/stock/StockListCommands.h"
#include "app/stock/StockListStore.h"
#include "controls/ListRowStates.h"
#include "engine/networks/ResistorCalculator.h"
#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"

class QEvent;
class QSettings;
class QResizeEvent;

namespace zorvik {

class BoardDialog;
class DividerDialog;
class FourResistorDialog;

// The main window (template 102): the required value, R1, R2 and R3 (ResistorPositions), the
// net-type buttons, the results list and the details of the selected result. Owns the
// calculator, whose tables are built once, when the dialog is constructed. The Series boxes also
// offer the user's stock lists, kept in a StockListStore, and the commands that import, type in,
// rename and delete them (StockListCommands).
class CZorvikDlg : public TemplateDialog<MainDialogUi>, private CalculateCommand::Worker {
    Q_OBJECT
public:
    // Stock lists come from `stockListDirectory`, by default the user's (StockListStore).
    explicit CZorvikDlg(QWidget* parent = nullptr,
                        const QString& stockListDirectory = StockListStore::DefaultDirectory());
    ~CZorvikDlg() override;

    // Keeps the session in `session` (MainSession.h): restored from it when the window first
    // shows, written to it after each calculation and when the program ends, with the Dividers
    // and Board windows' inputs (while they are open; else as they left them). Without one (the default, and
    // the tests') the window starts as designed and keeps nothing. Call before the window shows.
    void KeepSessionIn(QSettings* session) { session_ = session; }

protected:
    bool OnInitDialog() override;
    void OnSysCommand(unsigned commandId) override;
    // Enter where no push button takes it: Calculate from the Required field (when enabled), a
    // click on a focused net-type button, nothing elsewhere.
    void OnOK() override;
    // Quit, Escape and the close box end the program, after asking when the Dividers window
    // holds results or the Board window work not saved. The window cannot be closed while a calculation runs (the wait
    // lets window-system events such as the close box through, to keep the windows painted).
    void OnCancel() override;
    // The pointer entering the window is when the window's cursor would be set again: the busy
    // cursor stays while a calculation holds it.
    bool event(QEvent* event) override;
    // The results list's columns share the room a larger window gives it.
    void resizeEvent(QResizeEvent* event) override;
    // Keys and the wheel on a Series box are noted (steppingSeries_).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The stages of the Calculate command (CalculateCommand), for a benchmark to time and a test
    // to replace. Empties the list, opens the progress window, reads every input.
    void PrepareCalculation();
    // The worker's part: Reset and Calculate. May throw; the worker reports whatever it throws.
    void RunCalculation() override;
    // Starts the worker thread, which nobody joins; throws std::system_error when the system
    // refuses the thread.
    void StartCalculationThread() override;
    // The results into the list.
    void ShowResults();
    // Where the calculator writes its timing lines (standard output unless changed here). The
    // worker flushes it after every calculation, so a pipe or a file holds the lines even when
    // the program is killed later.
    void SetTimingStream(std::ostream& stream);

private:
    // Every reaction of the window to its controls, connected in one place.
    void ConnectReactions();

    // Shows stock list `name` in the tree of `position`. False, after telling the user why, when
    // the stock list cannot be read; the tree is then left as it was.
    bool ShowStockList(int position, const QString& name);
    // A series or stock list picked in the Series box of `position`, or one of its stock-list
    // commands.
    void OnSeriesChanged(int position);
    // Runs stock-list command `choice` for the Series box of `position`; each ends with the box
    // showing the list in its tree (or, after a delete, what it showed before, or "24").
    void RunStockListCommand(int position, int choice);
    void UpdateCalculateState();
    // While Calculate is unavailable, why: in the Required field's tooltip a text it does not
    // accept, the text marked as wrong; in Calculate's a missing net type or value.
    void ShowWhyNotCalculable(bool accepted, bool anyNetType);

    // Opens a tool window, or brings the open one to the front: made the first time with the
    // context every tool window shares, its inputs restored from the session's `group` and kept
    // there when it closes, and the whole session kept after each of its runs (`runFinished`).
    template <class Window, class RunSignal>
    void OpenToolWindow(QPointer<Window>& window, const QString& group, RunSignal runFinished);
    void OnDivider();
    void OnBoard();
    // Opens the Networks of four window for the Required value, if the field holds one.
    void OnFour();
    // True when the program may end: nothing would be lost, or the user said so.
    bool MayEnd();
    void SaveSession();
    void RestoreSession();

    // Runs the Calculate command, and keeps the session after it.
    void OnCalculate();
    void OnResultsColumnClick();
    void OnResultsItemChanged(int row, ItemStates newState);

    ResistorCalculator calculator_;
    StockListStore stockLists_;
    StockListCommands stockCommands_;
    ResistorPositions positions_;
    QIcon icon_;
    CMsgBox notice_;
    CalculateCommand calculate_;
    // The Dividers window while it is open; it deletes itself when closed.
    QPointer<DividerDialog> dividerWindow_;
    // The Board window once opened; closed, it only hides.
    QPointer<BoardDialog> boardWindow_;
    // The Networks of four window once opened; closed, it only hides.
    QPointer<FourResistorDialog> fourWindow_;
    QSettings* session_ = nullptr;
    // Where Save as CSV opens, in both windows; empty for the working folder.
    QString csvFolder_;
    // True while a Series box handles a key or a wheel turn: these step through the closed box
    // item by item, and must pass over the stock-list commands at its end without running them.
    // The commands run when picked from the opened list.
    bool steppingSeries_ = false;
};

}  // namespace zorvik
