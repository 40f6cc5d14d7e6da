// The main window's Calculate command: the inputs into the calculator's request, the calculation
// on a worker thread while this thread waits, the elapsed-time notice, the results into the list
// and the details of the one selected.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cstdio>
#include <exception>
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
#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/MainDialogControls.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultList.h"
#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "engine/values/ValueReading.h"
#include "resources/dialogs/StringTable.h"

namespace zorvik {

namespace {
const QColor kCalculatingColor(220, 70, 0);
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

void CZorvikDlg::OnCalculate()
{
    if (calculating_) return;
    calculating_ = true;
    try {
        PrepareCalculation();
    } catch (const std::length_error& error) {
        CloseProgressWindow();
        // The list is empty already; the last results must not come back by a column click.
        calculator_.Reset();
        ShowPressCalculateMessage();
        ShowMessageBox(
            this, QStringLiteral("R1, R2 and R3 %1. Untick some values.").arg(QString::fromLocal8Bit(error.what())),
            QStringLiteral("Calculate"), QMessageBox::Critical);
        calculating_ = false;
        return;
    }

    std::optional<CPersistentWaitCursor> waitCursor(std::in_place);
    calculationFailure_ = nullptr;
    const WorkerWait wait;
    try {
        StartCalculationThread();
    } catch (const std::system_error&) {
        // The system refused the thread (resources exhausted).
        CloseProgressWindow();
        ShowMessageBox(nullptr, QStringLiteral("pthread_create() failed for processing thread"),
                       QStringLiteral("Failed"), QMessageBox::Critical);
        std::printf("Calculate: the processing thread could not be started\n");
        std::fflush(stdout);
        ShowPressCalculateMessage();
        waitCursor.reset();
        calculating_ = false;
        return;
    }
    SetProgressStatus(QStringLiteral("Computing data..."));

    wait.UntilWorkerFinished(this);
    CloseProgressWindow();

    if (calculationFailure_) {
        // Whatever the failed run left behind must not be listed, not even by a column click.
        calculator_.Reset();
        ShowPressCalculateMessage();
        ShowMessageBox(this, FailureText(calculationFailure_), QStringLiteral("Calculation failed"),
                       QMessageBox::Critical);
    } else {
        const double seconds = wait.ElapsedMs() / 1000.0;
        notice_.ShowTimed(QString::asprintf("Calculation time: %f", seconds), QStringLiteral("Calculation finished"),
                          QMessageBox::Information, true, kNoticeDelayMs);
        ShowResults();
        // In the list's normal colour: nothing is wrong and nothing is pending.
        if (ui_.results->GetItemCount() == 0) SetEmptyMessageFromString(*ui_.results, StringId::kNoMatch, QColor());
    }
    waitCursor.reset();
    calculating_ = false;
    SaveSession();
}

void CZorvikDlg::PrepareCalculation()
{
    ClearResultDetails(ui_);
    ui_.results->SetRedraw(false);
    ui_.results->DeleteAllItems();
    SetEmptyMessageFromString(*ui_.results, StringId::kCalculating, kCalculatingColor);
    ui_.results->SetRedraw(true);

    ShowProgressWindow(this);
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

void CZorvikDlg::RunCalculation()
{
    calculator_.Reset();
    calculator_.Calculate(netTypeMask_, requiredValue_);
}

void CZorvikDlg::StartCalculationThread()
{
    std::thread(&CZorvikDlg::CalculationThread, this).detach();
}

void CZorvikDlg::CalculationThread()
{
    try {
        RunCalculation();
    } catch (...) {
        // An exception that left the thread would end the whole program.
        calculationFailure_ = std::current_exception();
    }
    timingStream_->flush();
    WorkerFinished();
}

void CZorvikDlg::SetTimingStream(std::ostream& stream)
{
    timingStream_ = &stream;
    calculator_.SetTimingStream(stream);
}

void CZorvikDlg::ShowResults()
{
    FillResultList(*ui_.results, calculator_.Results(), calculator_.Values());
}

void CZorvikDlg::CollectCandidates()
{
    std::array<PositionValues, PositionCandidates::kPositions> positions;
    positions[0] = positions_.CheckedValues(0);
    positions[1] = positions_[1].TiedToR1() ? positions[0] : positions_.CheckedValues(1);
    // R3's values would only widen the table of a calculation that never reads them.
    if (netTypeMask_ >= kFirstThreeResistorShape)
        positions[2] = positions_[2].TiedToR1() ? positions[0] : positions_.CheckedValues(2);
    // The same choice of table as zorvik-calc's: E24 runs keep the indices they always had, and
    // positions drawn from different series share one table.
    auto candidates = std::make_unique<PositionCandidates>(positions);
    calculator_.SetValueTable(candidates->Table());
    calculator_.r1Candidates = candidates->List(0);
    calculator_.r2Candidates = candidates->List(1);
    calculator_.r3Candidates = candidates->List(2);
    candidates_ = std::move(candidates);
}

void CZorvikDlg::OnResultsColumnClick()
{
    if (calculating_) return;
    // The rows come back in the result set's order whichever header was clicked; the details
    // area finds results by row.
    ShowResults();
}

void CZorvikDlg::OnResultsItemChanged(int row, ItemStates newState)
{
    if (calculating_) return;
    if (newState != (ItemState::kSelected | ItemState::kFocused)) return;
    const ResultSet& results = calculator_.Results();
    if (row < 0 || static_cast<size_t>(row) >= results.size()) return;
    ShowResultDetails(ui_, results[static_cast<size_t>(row)], calculator_.Values(), candidates_->Tolerances());
}

}  // namespace zorvik
