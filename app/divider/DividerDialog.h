#pragma once

#include <QDialog>

#include <memory>
#include <thread>

class QLabel;
class QPoint;
class QPushButton;
class QSettings;

namespace zorvik {

class CColorListCtrl;
class DividerInputPanel;
class DividerPlot;
struct DividerOutcome;

// The Dividers window: finds the two standard values (or two small networks) that divide a
// voltage, or set a regulator's output, with the output's worst case and Monte Carlo yield.
// Calculate runs the search on a worker thread, so the window stays responsive; a Calculate
// while one runs is ignored. Selecting a result draws it (DividerPlot).
class DividerDialog : public QDialog {
    Q_OBJECT
public:
    explicit DividerDialog(QWidget* parent = nullptr);
    // Waits for a running worker: it writes into nothing the window owns, but its thread must
    // be joined.
    ~DividerDialog() override;

    const DividerInputPanel& Inputs() const { return *inputs_; }
    CColorListCtrl& Results() const { return *results_; }
    const DividerPlot& Plot() const { return *plot_; }
    QPushButton& CalculateButton() const { return *calculate_; }
    bool IsCalculating() const { return calculating_; }
    // True while the list shows dividers, which closing the window would lose.
    bool HoldsResults() const;
    // The input panel's state (DividerInputPanel::SaveState), for the session the main window keeps.
    void SaveInputs(QSettings& settings) const;
    void RestoreInputs(const QSettings& settings);

signals:
    // After a Calculate's results are listed (or its failure reported).
    void calculationFinished();

private:
    void ConnectReactions();
    void OnCalculate();
    // On the user-interface thread, with what the worker found or the reason it failed.
    void OnCalculationDone(std::shared_ptr<const DividerOutcome> outcome, const QString& failure);
    void OnResultsItemChanged(int row, unsigned newState);
    void OnResultsContextMenu(const QPoint& position);
    void OnCopyRow();
    void OnCopyAllRows();
    void OnSaveAsCsv();
    void ShowSelected(int row);

    DividerInputPanel* inputs_;
    QPushButton* calculate_;
    CColorListCtrl* results_;
    QLabel* status_;
    QLabel* worstCase_;
    DividerPlot* plot_;

    std::shared_ptr<const DividerOutcome> outcome_;
    std::thread worker_;
    bool calculating_ = false;
};

}  // namespace zorvik
