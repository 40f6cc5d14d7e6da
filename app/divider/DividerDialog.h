#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

#include "app/shared/RunControls.h"
#include "app/shared/ToolWindowContext.h"
#include "app/shared/WindowWorker.h"
#include "controls/ListRowStates.h"

class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSettings;

namespace zorvik {

class CColorListCtrl;
class DividerInputPanel;
class DividerPlot;
struct DividerOutcome;

// The Dividers window: finds the two standard values (or two small networks) that divide a
// voltage, or set a regulator's output, with the output's worst case and Monte Carlo yield.
// Calculate runs the search on a worker thread, so the window stays responsive, and shows its
// progress beside a Cancel button; a Calculate while one runs is ignored. Cancel, and closing the
// window, stop the worker within milliseconds and drop what it would have found. Selecting a
// result draws it (DividerPlot). The results stay shown until the next run ends with others:
// once the inputs differ from those they answer, the list, the picture and its texts are greyed
// and marked "from earlier inputs", and they cannot be copied or saved until Calculate runs
// again. Closed, the window keeps its inputs and results for the next opening, and the session
// keeps its inputs, size and place.
class DividerDialog : public QDialog {
    Q_OBJECT
public:
    // Works on the context's stock lists; Save as CSV starts in its folder and leaves the chosen
    // folder there.
    DividerDialog(QWidget* parent, const ToolWindowContext& context);
    // Cancels a running worker and waits the moment it takes to stop: it writes into nothing the
    // window owns, but its thread must be joined.
    ~DividerDialog() override;

    const DividerInputPanel& Inputs() const { return *inputs_; }
    CColorListCtrl& Results() const { return *results_; }
    const DividerPlot& Plot() const { return *plot_; }
    QPushButton& CalculateButton() const { return run_->RunButton(); }
    QPushButton& CancelButton() const { return run_->CancelButton(); }
    const QProgressBar& Progress() const { return run_->Bar(); }
    bool IsCalculating() const { return calculating_; }
    const QLabel& Status() const { return *status_; }
    const QLabel& SelectedText() const { return *worstCase_; }
    // The size the window opens at, unless the session keeps another or the screen is smaller:
    // every input shown without scrolling.
    [[nodiscard]] QSize OpeningSize() const;
    // True while the results shown answer other inputs than the panel's.
    bool ShowsEarlierInputs() const { return stale_; }
    // True while the list shows dividers, which closing the window would lose.
    bool HoldsResults() const;
    // The input panel's state (DividerInputPanel::SaveState) and the window's place, for the
    // session the main window keeps.
    void SaveInputs(QSettings& settings) const;
    void RestoreInputs(const QSettings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Stretches the results' columns as the list grows and shrinks.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After a Calculate's results are listed (or its failure reported).
    void calculationFinished();

private:
    void ConnectReactions();
    void OnCalculate();
    void OnCancel();
    void ShowRunning(bool running);
    // On the user-interface thread, with what run `run` found or the reason it failed; a run
    // cancelled meanwhile is dropped.
    void OnCalculationDone(std::shared_ptr<const DividerOutcome> outcome, const QString& failure);
    // Greys the results, or shows them as current again, as the inputs now ask for them or not.
    void OnInputsChanged();
    // Whether the results answer the inputs, in the list's and the picture's colours and the status.
    void ShowFreshness();
    // `lead`, then what the results are.
    void ShowStatus(const QString& lead = QString());
    void OnResultsItemChanged(int row, ItemStates newState);
    void ShowSelected(int row);
    // Sorts the list by `column`; a second click on it turns the order round.
    void OnSortBy(int column);

    QLayout* inputsColumn_;  // the inputs' scroll area over Calculate and the status
    QScrollArea* inputsArea_;
    DividerInputPanel* inputs_;
    RunControls* run_;
    CColorListCtrl* results_;
    QLabel* status_;
    QLabel* worstCase_;
    DividerPlot* plot_;

    std::shared_ptr<const DividerOutcome> outcome_;
    QStringList runInputs_;  // the panel's Snapshot when the running Calculate started
    QStringList outcomeInputs_;  // and when the shown outcome's did
    bool stale_ = false;  // the inputs no longer ask for the outcome shown
    std::vector<size_t> order_;  // the list's rows as positions in outcome_->rows
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    std::atomic<int> workerProgress_{0};  // how far the running worker has come, in steps of run_'s bar
    bool calculating_ = false;
    // Last: it joins the worker, which writes workerProgress_, before the rest goes.
    WindowWorker<DividerOutcome> worker_{
        *this, QStringLiteral("Not enough memory for these legs; choose a coarser series or one resistor a leg.")};
};

}  // namespace zorvik
