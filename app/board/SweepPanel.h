#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "app/shared/WindowWorker.h"
#include "engine/boards/Board.h"
#include "engine/boards/Consolidation.h"

class QLabel;

namespace zorvik {

class SweepPlot;
struct BoardSweep;

// What one sweep asks: the board as read, its rows without an allowance of their own taking each
// of the sweep's allowances in turn, with the candidates and networks; the time limit is shared
// among the allowances.
struct SweepQuestion {
    Board board;
    ConsolidationRequest request;

    // The time limit only bounds the answer, so that typing another asks no other sweep.
    [[nodiscard]] bool AsksAs(const SweepQuestion& other) const
    {
        return request.candidates == other.request.candidates && request.networks == other.request.networks;
    }
};

// The Board window's "What the saving is worth": the plot of a sweep (SweepBoard) and a line
// under it saying what it shows. Each sweep runs on a worker thread; the plot shown stays until
// the next one ends with another, greyed and marked "from earlier inputs" while it answers
// another question than the one last asked. Cancel keeps the allowances a sweep has done.
class SweepPanel : public QWidget {
    Q_OBJECT
public:
    explicit SweepPanel(QWidget* parent = nullptr);
    // Stops a running sweep and waits the moment it takes to stop: its outcome is dropped.
    ~SweepPanel() override;

    // The inputs now ask `question`: a sweep of it runs unless the plot shown or the sweep
    // running answers it already.
    void Ask(SweepQuestion question);
    // The inputs now ask no sweep, for `reason` (a stock list that cannot be read): a running
    // sweep is dropped and the plot greyed.
    void Refuse(const QString& reason);
    // A new parts list: no plot, no sweep.
    void Forget();
    // Stops a running sweep; what it has done is shown once it hands it over.
    void Cancel();
    // Stops a running sweep; what it hands over afterwards is dropped.
    void DropRun();

    [[nodiscard]] bool IsSweeping() const { return sweeping_; }
    [[nodiscard]] bool IsCancellable() const { return sweeping_ && !worker_.StopRequested(); }
    SweepPlot& Plot() const { return *plot_; }
    const QLabel& Status() const { return *status_; }

signals:
    // After a sweep's plot is shown, or its failure or Cancel told, or it was dropped.
    void sweepFinished();
    // IsCancellable may answer otherwise now.
    void cancellableChanged();

private:
    struct Outcome;
    void Start(SweepQuestion question);
    void OnSweepDone(std::shared_ptr<const Outcome> outcome, const QString& failure);
    // Greys the plot while it answers another question than the one last asked; `lead` before
    // what the line under it says.
    void ShowFreshness(const QString& lead = QString());

    SweepPlot* plot_;
    QLabel* status_;
    std::shared_ptr<const Outcome> shown_;
    std::optional<SweepQuestion> asked_;  // the question last asked; none while refused
    bool sweeping_ = false;
    SweepQuestion running_;  // the question of the sweep running
    // The question of the last sweep that ended, so that one that failed or was cancelled does not
    // run again until the inputs ask another.
    std::optional<SweepQuestion> ended_;
    WindowWorker<Outcome> worker_;
};

}  // namespace zorvik
