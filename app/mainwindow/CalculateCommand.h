#pragma once

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <memory>

#include "engine/networks/NetworkRequest.h"

class QWidget;

namespace zorvik {

class CMsgBox;
class ResistorCalculator;
class ResistorPositions;
struct MainDialogUi;

// The main window's Calculate command. It reads the request from the window's inputs (the
// required value, the net types, each position's ticked values, R1's again where an "= R1" box is
// ticked), runs the calculation on a worker thread while the window's thread waits with the
// progress window and the busy cursor (WorkerWait: the worker clears g_calcRunning when done),
// then shows the timed notice and the results, or what ended the worker. The request stays from
// one run to the next: the details of a selected result and the list's csv read its candidates.
class CalculateCommand {
public:
    // What the command asks of the window that runs it; a test may replace either part.
    class Worker {
    public:
        virtual ~Worker() = default;
        // The worker's part: normally CalculateCommand::Run. May throw; the command reports it.
        virtual void RunCalculation() = 0;
        // Starts a thread, which nobody joins, that runs CalculateCommand::WorkerBody; throws
        // std::system_error when the system refuses the thread.
        virtual void StartCalculationThread() = 0;
    };

    CalculateCommand(QWidget& window, MainDialogUi& ui, ResistorPositions& positions, ResistorCalculator& calculator,
                     CMsgBox& notice, Worker& worker);

    // The whole command, one run at a time. False when it ended before its worker did: the
    // positions hold more values than one table takes, or the thread could not be started.
    bool Execute();

    // Its stages, apart so that a benchmark can time the program's own work without the wait for
    // the worker and the notice. Empties the list, opens the progress window, reads every input;
    // throws std::length_error when the positions together hold more values than one table takes
    // (the calculator is then left as it was).
    void Prepare();
    // Reset and Calculate.
    void Run();
    // What a worker thread runs: the window's RunCalculation, anything it throws kept for the
    // window's thread, then the timing lines flushed and the wait ended.
    void WorkerBody();
    // The results into the list.
    void Show();

    // The empty list's message before the first calculation, and again after one that failed.
    void ShowPressCalculateMessage();
    // Where the calculator writes its timing lines (standard output unless changed here).
    void SetTimingStream(std::ostream& stream);

    // True for the whole command. Its wait keeps the windows painted, which lets timers, queued
    // calls and accessibility actions through; the window's handlers that read or change the
    // calculator or the results list ignore them meanwhile.
    [[nodiscard]] bool Running() const { return running_; }
    // The table, lists and tolerances of the last calculation; null before the first.
    [[nodiscard]] const NetworkRequest* Candidates() const { return candidates_.get(); }

private:
    void CollectCandidates();

    QWidget& window_;
    MainDialogUi& ui_;
    ResistorPositions& positions_;
    ResistorCalculator& calculator_;
    CMsgBox& notice_;
    Worker& worker_;
    std::unique_ptr<NetworkRequest> candidates_;
    uint32_t netTypeMask_ = 0;
    double requiredValue_ = 0.0;
    std::ostream* timingStream_;
    // What ended the last worker early, or null. Written by the worker before it clears
    // g_calcRunning, read after.
    std::exception_ptr failure_;
    bool running_ = false;
};

}  // namespace zorvik
