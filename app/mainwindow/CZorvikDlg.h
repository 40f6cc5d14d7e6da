#pragma once

#include <QIcon>
#include <QPointer>

#include <array>
#include <cstdint>
#include <exception>
#include <iosfwd>

#include "engine/BaseValueTable.h"
#include "controls/CheckTreeCombo.h"
#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"
#include "app/dialogs/MsgBox.h"
#include "engine/ResistorCalculator.h"

class QCheckBox;
class QComboBox;
class QEvent;
class QPoint;

namespace zorvik {

class DividerDialog;

// The main window (template 102): the required value, the series and value trees of R1, R2 and
// R3, the net-type buttons, the results list and the details of the selected result. Owns the
// calculator, whose tables are built once, when the dialog is constructed.
class CZorvikDlg : public TemplateDialog<MainDialogUi> {
    Q_OBJECT
public:
    explicit CZorvikDlg(QWidget* parent = nullptr);
    ~CZorvikDlg() override;

protected:
    bool OnInitDialog() override;
    void OnSysCommand(unsigned commandId) override;
    // The window cannot be closed while a calculation runs (the wait lets window-system
    // events such as the close box through, to keep the windows painted).
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;
    // Ctrl+C on the results list copies the selected row, in place of the list's own copy of
    // one cell.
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

    // Rebuilds `tree` with the values of `series` (24, 12 or 6 per decade), every item ticked.
    void FillValueTree(CheckTreeCombo& tree, int series);
    // Fills a series selector with "24", "12" and "6", each carrying its number.
    static void FillSeriesCombo(QComboBox& selector);

    void UpdateCalculateState();
    void OnNetTypeClicked();
    void OnRequiredValueChanged();
    void OnSameAsR1ForR2();
    void OnSameAsR1ForR3();
    void OnSeriesChanged(int position);
    void OnKeypad();
    void OnAbout();
    // Opens the Dividers window, or brings the open one to the front.
    void OnDivider();
    // Keeps the busy cursor over the window while a calculation holds it; true when it did.
    bool OnSetCursor();

    void OnCalculate();
    // The empty list's message before the first calculation, and again after one that failed.
    void ShowPressCalculateMessage();
    // The ticked values of `tree`, in tree order (ascending), into `candidates`.
    void CollectCheckedValues(CandidateList& candidates, const CheckTreeCombo& tree) const;
    // R1's list when the "= R1" box is ticked, else the tree's ticked values.
    void CollectCandidatesOrCopyR1(CandidateList& candidates, const QCheckBox& sameAsR1, const CheckTreeCombo& tree);
    void CollectR2Candidates();
    void CollectR3Candidates();
    static unsigned CalculationThreadProc(void* dialog);

    void OnResultsColumnClick();
    void OnResultsItemChanged(int row, unsigned newState);
    void OnResultsContextMenu(const QPoint& position);
    void OnCopyRow();
    void OnCopyAllRows();
    void OnSaveAsCsv();

    CheckTreeCombo& ValueTree(int position) const;

    ResistorCalculator calculator_;
    uint32_t netTypeMask_ = 0;
    double requiredValue_ = 0.0;
    QIcon icon_;
    CMsgBox notice_;
    // The Dividers window while it is open; it deletes itself when closed.
    QPointer<DividerDialog> dividerWindow_;
    std::ostream* timingStream_;
    // What ended the last worker early, or null. Written by the worker before it clears
    // g_calcRunning, read after.
    std::exception_ptr calculationFailure_;
    // True for the whole Calculate command. Its wait keeps the windows painted, which lets
    // timers, queued calls and accessibility actions through; the handlers that read or change
    // the calculator or the results list ignore them meanwhile.
    bool calculating_ = false;
};

}  // namespace zorvik
