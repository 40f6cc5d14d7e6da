#include "app/mainwindow/CalculateCommand.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/dialogs/BusyCursor.h"
#include "app/dialogs/MsgBox.h"
#include "app/dialogs/ProgressWindow.h"
#include "app/dialogs/WorkerWait.h"
#include "app/mainwindow/MainDialogControls.h"
#include "app/mainwindow/ResistorPositions.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultList.h"
#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "engine/networks/ResistorCalculator.h"
#include "engine/values/ValueReading.h"
#include "resources/dialogs/DialogTemplates.h"
#include "resources/dialogs/StringTable.h"

namespace zorvik {

namespace {
const QColor kCalculatingColor(220, 70, 0);
const QColor kPressCalculateColor(0, 220, 120);
constexpr int kNoticeDelayMs = 2000;
// Codes of 8 and above are the three-resistor shapes, the only ones that read R3.
constexpr uint32_t kFirstThreeResistorShape = NetSeries3;

// The error box's text for what ended a worker.
QString FailureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("The calculation ran out of memory. Choose fewer values or net types.");
    } catch (const std::exception& error) {
        return QStringLiteral("The calculation failed: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return QStringLiteral("The calculation failed for a reason it did not name.");
    }
}
}  // namespace

CalculateCommand::CalculateCommand(QWidget& window, MainDialogUi& ui, ResistorPositions& positions,
                                   ResistorCalculator& calculator, CMsgBox& notice, Worker& worker)
    : window_(window)
    , ui_(ui)
    , positions_(positions)
    , calculator_(calculator)
    , notice_(notice)
    , worker_(worker)
    , timingStream_(&std::cout)
{
}

bool CalculateCommand::Execute()
{
    if (running_) return false;
    running_ = true;
    try {
        Prepare();
    } catch (const std::length_error& error) {
        CloseProgressWindow();
        // The list is empty already; the last results must not come back by a column click.
        calculator_.Reset();
        ShowPressCalculateMessage();
        ShowMessageBox(
            &window_, QStringLiteral("R1, R2 and R3 %1. Untick some values.").arg(QString::fromLocal8Bit(error.what())),
            QStringLiteral("Calculate"), QMessageBox::Critical);
        running_ = false;
        return false;
    }

    std::optional<CPersistentWaitCursor> waitCursor(std::in_place);
    failure_ = nullptr;
    const WorkerWait wait;
    try {
        worker_.StartCalculationThread();
    } catch (const std::system_error&) {
        // The system refused the thread (resources exhausted).
        CloseProgressWindow();
        ShowMessageBox(nullptr, QStringLiteral("pthread_create() failed for processing thread"),
                       QStringLiteral("Failed"), QMessageBox::Critical);
        std::printf("Calculate: the processing thread could not be started\n");
        std::fflush(stdout);
        ShowPressCalculateMessage();
        waitCursor.reset();
        running_ = false;
        return false;
    }
    SetProgressStatus(QStringLiteral("Computing data..."));

    wait.UntilWorkerFinished(&window_);
    CloseProgressWindow();

    if (failure_) {
        // Whatever the failed run left behind must not be listed, not even by a column click.
        calculator_.Reset();
        ShowPressCalculateMessage();
        ShowMessageBox(&window_, FailureText(failure_), QStringLiteral("Calculation failed"), QMessageBox::Critical);
    } else {
        const double seconds = wait.ElapsedMs() / 1000.0;
        notice_.ShowTimed(QString::asprintf("Calculation time: %f", seconds), QStringLiteral("Calculation finished"),
                          QMessageBox::Information, true, kNoticeDelayMs);
        Show();
        // In the list's normal colour: nothing is wrong and nothing is pending.
        if (ui_.results->GetItemCount() == 0) SetEmptyMessageFromString(*ui_.results, StringId::kNoMatch, QColor());
    }
    waitCursor.reset();
    running_ = false;
    return true;
}

void CalculateCommand::Prepare()
{
    ClearResultDetails(ui_);
    ui_.results->SetRedraw(false);
    ui_.results->DeleteAllItems();
    SetEmptyMessageFromString(*ui_.results, StringId::kCalculating, kCalculatingColor);
    ui_.results->SetRedraw(true);

    ShowProgressWindow(&window_);
    SetProgressCaption(QStringLiteral("Calculating..."));
    SetProgressStatus(QStringLiteral("Collecting data..."));

    // The command is enabled only for accepted text, so the result needs no test.
    (void)ReadRequiredField(ui_.requiredValue->text().toStdString(), requiredValue_);
    netTypeMask_ = 0;
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        if (ui_.netTypes[n]->isChecked()) netTypeMask_ |= kNetTypeButtons[n].netType;

    SetProgressStatus(QStringLiteral("Select nets..."));
    CollectCandidates();
    SetProgressStatus(QStringLiteral("Select resistors..."));
}

void CalculateCommand::Run()
{
    calculator_.Reset();
    calculator_.Calculate(netTypeMask_, requiredValue_);
}

void CalculateCommand::WorkerBody()
{
    try {
        worker_.RunCalculation();
    } catch (...) {
        // An exception that left the thread would end the whole program.
        failure_ = std::current_exception();
    }
    timingStream_->flush();
    WorkerFinished();
}

void CalculateCommand::SetTimingStream(std::ostream& stream)
{
    timingStream_ = &stream;
    calculator_.SetTimingStream(stream);
}

void CalculateCommand::Show()
{
    // Before the first Calculate the list is empty and stays so: there are no tolerances yet.
    if (!candidates_) return;
    FillResultList(*ui_.results, calculator_.Results(), calculator_.Values(), candidates_->Tolerances());
}

void CalculateCommand::CollectCandidates()
{
    std::array<PositionValues, NetworkRequest::kPositions> positions;
    positions[0] = positions_.CheckedValues(0);
    positions[1] = positions_[1].TiedToR1() ? positions[0] : positions_.CheckedValues(1);
    // R3's values would only widen the table of a calculation that never reads them.
    if (netTypeMask_ >= kFirstThreeResistorShape)
        positions[2] = positions_[2].TiedToR1() ? positions[0] : positions_.CheckedValues(2);
    // The same choice of table as zorvik-calc's: E24 runs keep the indices they always had, and
    // positions drawn from different series share one table.
    auto candidates = std::make_unique<NetworkRequest>(positions);
    calculator_.Use(*candidates);
    candidates_ = std::move(candidates);
}

void CalculateCommand::ShowPressCalculateMessage()
{
    SetEmptyMessageFromString(*ui_.results, StringId::kPressCalculate, kPressCalculateColor);
}

}  // namespace zorvik
