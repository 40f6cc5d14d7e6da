/*
 * Builds a run button, Cancel and a bar, and switches them between idle and running. The
 * constructor hides and disables nothing, so ShowRunning(false) is what sets the idle state.
 * ShowSteps trades the busy bar for a counted one and makes the timer, which ShowRunning then
 * starts and stops.
 */
#include "app/shared/RunControls.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace zorvik {

RunControls::RunControls(QWidget& window, QBoxLayout& column, const QString& runText)
    : QObject(&window)
{
    auto* row = new QHBoxLayout;
    run_ = new QPushButton(runText, &window);
    run_->setDefault(true);
    row->addWidget(run_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), &window);
    row->addWidget(cancel_);
    column.addLayout(row);
    bar_ = new QProgressBar(&window);
    bar_->setRange(0, 0);  // a busy bar until ShowSteps
    bar_->setTextVisible(false);
    column.addWidget(bar_);
}

void RunControls::ShowSteps(int steps, std::chrono::milliseconds interval, std::function<int()> done)
{
    bar_->setRange(0, steps);
    stepTimer_ = new QTimer(this);
    stepTimer_->setInterval(interval);
    connect(stepTimer_, &QTimer::timeout, bar_, [this, done = std::move(done)] { bar_->setValue(done()); });
}

void RunControls::ShowRunning(bool running)
{
    run_->setEnabled(!running);
    ShowCancellable(running);
    bar_->setVisible(running);
    if (!stepTimer_) return;
    // Reset on start and on stop alike, so that a new run does not open with the last one's count.
    bar_->setValue(0);
    if (running)
        stepTimer_->start();
    else
        stepTimer_->stop();
}

void RunControls::ShowCancellable(bool cancellable)
{
    cancel_->setEnabled(cancellable);
}

}  // namespace zorvik
