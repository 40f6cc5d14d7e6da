/*
 * Runs a board's sweep over the allowances on a worker, and plots the result with a status line
 * below. Ask starts a run unless the sweep shown, the run under way or the last one ended already
 * answers the question; OnSweepDone takes the result on. ShowFreshness compares the question asked
 * with the one the plot answers, and greys the plot when they differ. It rewrites the whole
 * status, so callers with a message of their own set it afterwards.
 */
#include "app/board/SweepPanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include <iterator>

#include "app/board/BoardCandidates.h"
#include "app/board/SweepPlot.h"
#include "engine/boards/BoardSweep.h"

namespace zorvik {

// What one sweep found, and the question it answers.
struct SweepPanel::Outcome {
    // Kept beside the sweep so that a later question can be compared with the one the plot
    // answers.
    SweepQuestion question;
    std::shared_ptr<const BoardSweep> sweep;
};

SweepPanel::SweepPanel(QWidget* parent)
    : QWidget(parent)
    , plot_(new SweepPlot(this))
    , status_(new QLabel(QStringLiteral("Shown once a parts list is open."), this))
    , worker_(*this, kBoardOutOfMemory)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plot_->setToolTip(QStringLiteral("The BOM lines after consolidation at each allowance"));
    layout->addWidget(plot_, 1);
    status_->setWordWrap(true);
    layout->addWidget(status_);
}

SweepPanel::~SweepPanel() = default;

void SweepPanel::Ask(SweepQuestion question)
{
    asked_ = std::move(question);
    // Going back to the inputs of the plot needs no new sweep: a run for other inputs is dropped
    // and the plot is fresh again.
    if (shown_ && asked_->AsksAs(shown_->question)) {
        DropRun();
        ShowFreshness();
        return;
    }
    // While a sweep runs only its own question counts, otherwise that of the last run to end. A
    // question whose sweep failed or was cancelled is thus not started again just by being asked
    // twice in a row.
    if (sweeping_ ? asked_->AsksAs(running_) : ended_ && asked_->AsksAs(*ended_)) return;
    Start(*asked_);
}

void SweepPanel::Refuse(const QString& reason)
{
    // With no question asked, ShowFreshness takes any sweep still plotted as stale and greys it.
    asked_.reset();
    DropRun();
    ShowFreshness();
    status_->setText(reason);
}

void SweepPanel::Forget()
{
    DropRun();
    shown_.reset();
    asked_.reset();
    // Without this, the same question asked again after a failed run would be taken as answered
    // and not run.
    ended_.reset();
    plot_->ShowSweep(nullptr);
    ShowFreshness();
}

void SweepPanel::Cancel()
{
    // The run is not dropped here: sweeping_ stays set until OnSweepDone, which plots the
    // allowances finished before the stop.
    if (!IsCancellable()) return;
    // The solver answers within milliseconds with what it has done.
    worker_.Stop();
    status_->setText(QStringLiteral("Cancelled."));
    emit cancellableChanged();
}

void SweepPanel::DropRun()
{
    worker_.Cancel();
    if (!sweeping_) return;
    // Cleared before the signals, so a slot that calls back into the panel finds no run left to
    // drop.
    sweeping_ = false;
    emit cancellableChanged();
    emit sweepFinished();
}

void SweepPanel::Start(SweepQuestion question)
{
    DropRun();
    sweeping_ = true;
    // The panel and the worker each hold their own copy of the question, so the worker reads no
    // member that the window's thread may change.
    running_ = question;
    ShowFreshness();
    status_->setText(QStringLiteral("Consolidating at allowances from 0 to 20 %\u2026"));
    worker_.Start(
        [question = std::move(question)](std::stop_token stop) -> std::shared_ptr<const Outcome> {
            try {
                auto sweep
                    = std::make_shared<const BoardSweep>(SweepBoard(question.board, question.request, std::move(stop)));
                return std::make_shared<const Outcome>(Outcome{question, std::move(sweep)});
            } catch (const ConsolidationCancelled&) {
                return nullptr;  // stopped before its first allowance: nothing to hand over
            }
        },
        [this](std::shared_ptr<const Outcome> outcome, const QString& failure) {
            OnSweepDone(std::move(outcome), failure);
        });
    // Only now: the stop asked of the run dropped belongs to that run.
    emit cancellableChanged();
}

void SweepPanel::OnSweepDone(std::shared_ptr<const Outcome> outcome, const QString& failure)
{
    sweeping_ = false;
    // Set however the run ended, since Ask relies on it for runs that left nothing to show.
    ended_ = running_;
    emit cancellableChanged();
    // Stopped before it found anything, it hands over neither.
    const QString lead = outcome || !failure.isEmpty() ? QString() : QStringLiteral("Cancelled.");
    // A failed or empty run leaves the earlier sweep plotted; ShowFreshness then greys it if it
    // answers another question.
    if (outcome) {
        shown_ = std::move(outcome);
        plot_->ShowSweep(shown_->sweep);
    }
    ShowFreshness(lead);
    if (!failure.isEmpty()) status_->setText(failure);
    emit sweepFinished();
}

void SweepPanel::ShowFreshness(const QString& lead)
{
    // A sweep cancelled hands over after the window is ready again: the inputs may have changed.
    const bool stale = shown_ && !(asked_ && asked_->AsksAs(shown_->question));
    plot_->SetGreyed(stale);
    QStringList lines;
    if (!lead.isEmpty()) lines << lead;
    if (shown_) {
        const BoardSweep& sweep = *shown_->sweep;
        if (sweep.stopped) {
            lines << QStringLiteral("Cancelled after %1 of %2 allowances.")
                         .arg(sweep.points.size())
                         .arg(std::size(kSweepAllowances));
        }
        // The parts add up: a sweep stopped after 5 allowances whose inputs have since changed
        // tells both the count and that it is from earlier inputs.
        lines << (stale ? QStringLiteral("From earlier inputs.")
                        : QStringLiteral("Click a point to take its allowance."));
    }
    status_->setText(lines.join(QLatin1Char(' ')));
}

}  // namespace zorvik
