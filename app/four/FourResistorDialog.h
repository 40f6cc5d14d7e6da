#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

#include "app/shared/RunControls.h"
#include "app/shared/ToolWindowContext.h"
#include "app/shared/WindowWorker.h"
#include "controls/ListRowStates.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSettings;

namespace zorvik {

class CColorListCtrl;
class FourNetworkDetails;
class FourValueChoice;
class ResultListActions;
class StockListStore;
struct FourOutcome;
struct FourQuestion;

// The Networks of four window: the best networks of four resistors for a required value, of the
// ten series-parallel shapes the user ticks, from one choice of values for all four positions (a
// series within a range, or a stock list) or, with "Each position its own values", one choice a
// position. Calculate runs the engine's exact search on a worker thread, so the window stays
// responsive; Cancel, and closing the window, stop it within milliseconds and drop what it would
// have found. The list holds the FourResistorRequest::kDefaultNetworks best, as zorvik-calc
// --nets lists them for the same inputs, and Save as CSV writes what zorvik-calc --format csv
// writes; a selected row's resistors, tolerances and error are shown below it. Closed, the window
// keeps its inputs and results for the next opening.
class FourResistorDialog : public QDialog {
    Q_OBJECT
public:
    // Offers the context's stock lists; Save as CSV starts in its folder and leaves the chosen
    // folder there.
    FourResistorDialog(QWidget* parent, const ToolWindowContext& context);
    // Stops a running worker and waits the moment it takes to stop.
    ~FourResistorDialog() override;

    // The text of the Required field, as the main window's own Required field holds it.
    void SetRequiredValue(const QString& text);

    // The inputs kept in the session the main window keeps, in a group of the window's own: the
    // Required text, the values chosen, the shapes ticked and the window's place. Restored, a
    // choice no longer offered keeps its default.
    void SaveInputs(QSettings& settings) const;
    void RestoreInputs(const QSettings& settings);

    QLineEdit& Required() const { return *required_; }
    QCheckBox& OwnValuesEach() const { return *ownValues_; }
    // Row 0 serves all four positions until OwnValuesEach is ticked; then row n serves R(n+1).
    FourValueChoice& ValueChoice(int row) const { return *choices_[static_cast<size_t>(row)]; }
    // The box of the n-th four-resistor shape, in NetType order (R1 + R2 + R3 + R4 first).
    QCheckBox& Shape(int n) const { return *shapes_[static_cast<size_t>(n)]; }
    static constexpr int kShapes = 10;
    QPushButton& CalculateButton() const { return run_->RunButton(); }
    QPushButton& CancelButton() const { return run_->CancelButton(); }
    const QProgressBar& Progress() const { return run_->Bar(); }
    const QLabel& Status() const { return *status_; }
    CColorListCtrl& Results() const { return *results_; }
    const FourNetworkDetails& Details() const { return *details_; }
    bool IsCalculating() const { return calculating_; }

signals:
    // After a Calculate's networks are listed, its failure reported, or it was cancelled.
    void calculationFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Stretches the results' columns as the list grows and shrinks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectReactions();
    void ShowValueRows();
    // The question the inputs ask. Throws FourInputError naming the input that cannot be used.
    [[nodiscard]] FourQuestion AskedQuestion() const;
    void OnCalculate();
    void OnCancel();
    void ShowRunning(bool running);
    // On the user-interface thread, with what run `run` found or why it failed; a run cancelled
    // meanwhile is dropped.
    void OnCalculationDone(std::shared_ptr<const FourOutcome> outcome, const QString& failure);
    void OnResultsItemChanged(int row, ItemStates newState);

    const StockListStore& stockLists_;
    QLineEdit* required_;
    QCheckBox* ownValues_;
    std::array<std::unique_ptr<FourValueChoice>, 4> choices_;
    std::array<QCheckBox*, kShapes> shapes_{};
    RunControls* run_;  // the search tells no progress: its bar only shows it runs
    QLabel* status_;
    CColorListCtrl* results_;
    ResultListActions* resultActions_;
    FourNetworkDetails* details_;
    QList<QWidget*> inputs_;  // disabled while the search runs

    std::shared_ptr<const FourOutcome> outcome_;
    bool calculating_ = false;
    // Last: it joins the worker before the rest goes.
    WindowWorker<FourOutcome> worker_{
        *this, QStringLiteral("Not enough memory for these values; choose fewer values or shapes.")};
};

}  // namespace zorvik
