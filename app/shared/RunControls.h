#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QBoxLayout;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace zorvik {

// The row that starts and stops a tool window's run: the run's button (the window's default
// button, named for what it does: "Calculate", "Consolidate") with Cancel beside it, and under
// them a bar shown only while a run goes. The bar only shows that something runs, unless
// ShowSteps makes it show how far the run has come.
class RunControls : public QObject {
public:
    // Adds the row and the bar under it to `column`; the buttons and the bar are `window`'s.
    RunControls(QWidget& window, QBoxLayout& column, const QString& runText);

    // The bar counts `steps` steps, reading how many are done from `done` every `interval` while
    // a run goes. `done` is called on the window's thread.
    void ShowSteps(int steps, std::chrono::milliseconds interval, std::function<int()> done);

    // The run's button answers while no run goes, Cancel while one does; the bar shows only then,
    // from its first step.
    void ShowRunning(bool running);
    // Cancel answers or not whether a run goes: for a window whose Cancel also stops other work.
    void ShowCancellable(bool cancellable);

    QPushButton& RunButton() const { return *run_; }
    QPushButton& CancelButton() const { return *cancel_; }
    QProgressBar& Bar() const { return *bar_; }

private:
    QPushButton* run_;
    QPushButton* cancel_;
    QProgressBar* bar_;
    QTimer* stepTimer_ = nullptr;  // while the bar counts steps
};

}  // namespace zorvik
