#pragma once

#include <QIcon>
#include <QPointer>

#include <array>
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <memory>

#include "app/dialogs/MsgBox.h"
#include "app/mainwindow/ValueGroups.h"
#include "app/stock/StockListStore.h"
#include "controls/CheckTreeCombo.h"
#include "engine/networks/ResistorCalculator.h"
#include "engine/values/BaseValueTable.h"
#include "listing/PositionCandidates.h"
#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"

class QCheckBox;
class QComboBox;
class QEvent;
class QPoint;
class QSettings;
class QResizeEvent;

namespace zorvik {

class BoardDialog;
class DividerDialog;

// The main window (template 102): the required value, the series and value trees of R1, R2 and
// R3, the net-type buttons, the results list and the details of the selected result. Owns the
// calculator, whose tables are built once, when the dialog is constructed. The Series boxes also
// offer the user's stock lists, kept in a StockListStore, and the commands that import, rename
// and delete them.
class CZorvikDlg : public TemplateDialog<MainDialogUi> {
    Q_OBJECT
public:
    // Stock lists come from `stockListDirectory`, by default the user's (StockListStore).
    explicit CZorvikDlg(QWidget* parent = nullptr,
                        const QString& stockListDirectory = StockListStore::DefaultDirectory());
    ~CZorvikDlg() override;

    // Keeps the session in `session`: restored from it when the window first shows, written to
    // it after each calculation and when the program ends. Without one (the default, and the
    // tests') the window starts as designed and keeps nothing. Call before the window shows.
    void KeepSessionIn(QSettings* session) { session_ = session; }

protected:
    bool OnInitDialog() override;
    void OnSysCommand(unsigned commandId) override;
    // Enter where no push button takes it: Calculate from the Required field (when enabled), a
    // click on a focused net-type button, nothing elsewhere.
    void OnOK() override;
    // Quit, Escape and the close box end the program, after asking when the Dividers window
    // holds results. The window cannot be closed while a calculation runs (the wait lets
    // window-system events such as the close box through, to keep the windows painted).
    void OnCancel() override;
    bool event(QEvent* event) override;
    // The results list's columns share the room a larger window gives it.
    void resizeEvent(QResizeEvent* event) override;
    // Ctrl+C on the results list copies the selected row, in place of the list's own copy of
    // one cell. Keys and the wheel on a Series box are noted (steppingSeries_).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The stages of the Calculate command, apart so that a benchmark can time the program's own
    // work without the wait for the worker and the notice.
    // Empties the list, opens the progress window, reads every input.
    void PrepareCalculation();
    // The worker's part: Reset and Calculate. May throw; the worker reports whatever it throws.
    virtual void RunCalculation();
    // The results into the list.
    void ShowResults();
    // Where the calculator writes its timing lines (standard output unless changed here). The
    // worker flushes it after every calculation, so a pipe or a file holds the lines even when
    // the program is killed later.
    void SetTimingStream(std::ostream& stream);

private:
    // Every reaction of the window to its controls, connected in one place.
    void ConnectReactions();

    // Item data of a value tree's decade headers; a value item carries its table index.
    static constexpr int kHeaderItemData = -1;

    // Rebuilds the tree of `position` with the `groups` of `table`'s values, every item ticked;
    // each value item carries its index in `table`, which the position keeps for the
    // calculation.
    void FillValueTree(int position, std::shared_ptr<const ValueTable> table, const std::vector<ValueGroup>& groups);
    // Fills a series selector with the series ("24", "12", "6", "48", "96", "192", each carrying
    // its number), the stock lists by name and the stock-list commands, and selects the item
    // with text `shown`.
    void FillSeriesCombo(QComboBox& selector, const QStringList& stockLists, const QString& shown);
    // Every selector again, after the stock lists changed; each keeps what it showed.
    void RefillSeriesCombos();
    // Shows `series` or stock list `name` in the tree of `position`. False, after telling the
    // user why, when the stock list cannot be read; the tree is then left as it was.
    void ShowSeries(int position, SeriesKind series);
    bool ShowStockList(int position, const QString& name);

    // R2 and R3, where an "= R1" box ties them, show R1's choice and R1's tick count, greyed;
    // untied, their own. Called after anything that changes what R1 or a tie shows.
    void ShowTiedPositions();

    void UpdateCalculateState();
    void OnNetTypeClicked();
    void OnRequiredValueChanged();
    void OnSameAsR1ForR2();
    void OnSameAsR1ForR3();
    void OnSeriesChanged(int position);
    // The stock-list commands of the Series box of `position`; each ends with the box showing
    // the list in its tree (or, after a delete, what it showed before, or "24").
    void OnImportStockList(int position);
    void OnRenameStockList(int position);
    void OnDeleteStockList(int position);
    // A stock list's name from the user, asked again until StockListStore takes it; empty when
    // the user gave up. `keeping` as for StockListStore::NameProblem.
    QString AskStockListName(const QString& title, const QString& prompt, const QString& proposal,
                             const QString& keeping = QString());
    // The stock list a command on `position` is about, picked by the user from every list with
    // the one the box shows offered first; empty when there is none or the user gave up.
    QString StockListToChange(int position, const QString& title, const QString& question, const QString& okText);
    // The Series box's tip names what it shows in full (the box is narrow) and where the
    // stock-list commands are.
    void ShowChoiceInTip(int position);
    void OnKeypad();
    void OnAbout();
    // Opens the Dividers window, or brings the open one to the front.
    void OnDivider();
    // Opens the Board window, or brings the open one to the front.
    void OnBoard();
    // True when the program may end: nothing would be lost, or the user said so.
    bool MayEnd();
    // What the session keeps: the Required text, the ticked net types, each position's series
    // or stock list and its unticked values, the "= R1" boxes, the window's place and size, the
    // Dividers window's inputs (while it is open; else as it left them) and the last folder of
    // Save as CSV. Restoring passes over whatever cannot be used; a stock list that no longer
    // exists gives the series 24 and a notice.
    void SaveSession();
    void RestoreSession();
    void RestorePosition(int position, QStringList& vanishedLists);
    void SaveDividerInputs();
    // Keeps the busy cursor over the window while a calculation holds it; true when it did.
    bool OnSetCursor();

    void OnCalculate();
    // The empty list's message before the first calculation, and again after one that failed.
    void ShowPressCalculateMessage();
    // The ticked values of the tree of `position`, in tree order (ascending), with their
    // tolerances.
    PositionValues CheckedValues(int position) const;
    // The calculation's table and candidate lists from the ticked values, R1's taken again where
    // an "= R1" box is ticked. Throws std::length_error when the positions together hold more
    // values than one table takes; the calculator is then left as it was.
    void CollectCandidates();
    static unsigned CalculationThreadProc(void* dialog);

    void OnResultsColumnClick();
    void OnResultsItemChanged(int row, unsigned newState);
    void OnResultsContextMenu(const QPoint& position);
    void OnCopyRow();
    void OnCopyAllRows();
    void OnSaveAsCsv();

    CheckTreeCombo& ValueTree(int position) const;

    ResistorCalculator calculator_;
    StockListStore stockLists_;
    // The table whose indices the value items of each position's tree carry.
    std::array<std::shared_ptr<const ValueTable>, 3> treeTables_;
    // The Series box text of what each tree shows, to go back to after a stock-list command.
    std::array<QString, 3> shownChoices_;
    // The table, lists and tolerances of the last calculation; null before the first.
    std::unique_ptr<PositionCandidates> candidates_;
    uint32_t netTypeMask_ = 0;
    double requiredValue_ = 0.0;
    QIcon icon_;
    CMsgBox notice_;
    // The Dividers window while it is open; it deletes itself when closed.
    QPointer<DividerDialog> dividerWindow_;
    // The Board window once opened; closed, it only hides.
    QPointer<BoardDialog> boardWindow_;
    QSettings* session_ = nullptr;
    // Where Save as CSV opens; empty for the working folder.
    QString csvFolder_;
    std::ostream* timingStream_;
    // What ended the last worker early, or null. Written by the worker before it clears
    // g_calcRunning, read after.
    std::exception_ptr calculationFailure_;
    // True for the whole Calculate command. Its wait keeps the windows painted, which lets
    // timers, queued calls and accessibility actions through; the handlers that read or change
    // the calculator or the results list ignore them meanwhile.
    bool calculating_ = false;
    // True while a Series box handles a key or a wheel turn: these step through the closed box
    // item by item, and must pass over the stock-list commands at its end without running them.
    // The commands run when picked from the opened list.
    bool steppingSeries_ = false;
};

}  // namespace zorvik
