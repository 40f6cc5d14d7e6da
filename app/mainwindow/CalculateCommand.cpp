// The Calculate command: the inputs into the calculator's request, the calculation on a worker
// thread while this thread waits, the elapsed-time notice and the results into the list.
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <ostream>

#include "platform/BusyCursor.h"
#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "platform/DetachedThread.h"
#include "app/mainwindow/MainDialogControls.h"
#include "platform/MessageBox.h"
#include "app/dialogs/ProgressWindow.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultList.h"
#include "resources/dialogs/StringTable.h"
#include "engine/ValueText.h"
#include "app/dialogs/WorkerWait.h"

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
    PrepareCalculation();

    std::optional<CPersistentWaitCursor> waitCursor(std::in_place);
    calculationFailure_ = nullptr;
    const WorkerWait wait;
    if (!StartDetachedThread(&CZorvikDlg::CalculationThreadProc, this)) {
        CloseProgressWindow();
        ShowMessageBox(nullptr, QStringLiteral("pthread_create() failed for processing thread"), QStringLiteral("Failed"),
                       MessageBoxStyle::kIconError);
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
                       MessageBoxStyle::kIconError);
    } else {
        const double seconds = wait.ElapsedMs() / 1000.0;
        notice_.ShowTimed(QString::asprintf("Calculation time: %f", seconds), QStringLiteral("Calculation finished"),
                          MessageBoxStyle::kIconInformation, true, kNoticeDelayMs);
        ShowResults();
        // In the list's normal colour: nothing is wrong and nothing is pending.
        if (ui_.results->GetItemCount() == 0) SetEmptyMessageFromString(*ui_.results, StringId::kNoMatch, QColor());
    }
    waitCursor.reset();
    calculating_ = false;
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
    (void)ParseRequiredValue(ui_.requiredValue->text().toStdString(), requiredValue_);
    netTypeMask_ = 0;
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        if (ui_.netTypes[n]->isChecked()) netTypeMask_ |= kNetTypeButtons[n].netType;

    SetProgressStatus(QStringLiteral("Select nets..."));
    CollectCheckedValues(calculator_.r1Candidates, ValueTree(0));
    CollectR2Candidates();
    if (netTypeMask_ >= kFirstThreeResistorShape) CollectR3Candidates();
    SetProgressStatus(QStringLiteral("Select resistors..."));
}

void CZorvikDlg::RunCalculation()
{
    calculator_.Reset();
    calculator_.Calculate(netTypeMask_, requiredValue_);
}

unsigned CZorvikDlg::CalculationThreadProc(void* argument)
{
    auto* dialog = static_cast<CZorvikDlg*>(argument);
    try {
        dialog->RunCalculation();
    } catch (...) {
        // An exception that left the thread would end the whole program.
        dialog->calculationFailure_ = std::current_exception();
    }
    dialog->timingStream_->flush();
    WorkerFinished();
    return 1;
}

void CZorvikDlg::SetTimingStream(std::ostream& stream)
{
    timingStream_ = &stream;
    calculator_.SetTimingStream(stream);
}

void CZorvikDlg::ShowResults() { FillResultList(*ui_.results, calculator_.Results(), calculator_.BaseValues()); }

void CZorvikDlg::CollectCheckedValues(CandidateList& candidates, const CheckTreeCombo& tree) const
{
    candidates.clear();
    const BaseValueTable& values = calculator_.BaseValues();
    for (CheckTreeCombo::Item item = tree.GetFirstCheckedItem(); item; item = tree.GetNextCheckedItem(item)) {
        const int32_t index = tree.GetItemData(item);
        if (index != kHeaderItemData) candidates.push_back(values[index]);
    }
}

void CZorvikDlg::CollectCandidatesOrCopyR1(CandidateList& candidates, const QCheckBox& sameAsR1, const CheckTreeCombo& tree)
{
    candidates.clear();
    if (sameAsR1.isChecked())
        CopyCandidates(calculator_.r1Candidates, candidates);
    else
        CollectCheckedValues(candidates, tree);
}

void CZorvikDlg::CollectR2Candidates()
{
    CollectCandidatesOrCopyR1(calculator_.r2Candidates, *ui_.sameAsR1ForR2, ValueTree(1));
}

void CZorvikDlg::CollectR3Candidates()
{
    CollectCandidatesOrCopyR1(calculator_.r3Candidates, *ui_.sameAsR1ForR3, ValueTree(2));
}

void CZorvikDlg::OnOK()
{
    if (!calculating_) TemplateDialog::OnOK();
}

void CZorvikDlg::OnCancel()
{
    if (!calculating_) TemplateDialog::OnCancel();
}

}  // namespace zorvik
