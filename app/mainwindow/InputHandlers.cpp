// The main dialog's reactions to its inputs, and the rule that enables "Calculate".
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/SeriesChoices.h"
#include "controls/CPictureButton.h"
#include "engine/values/ValueReading.h"

namespace zorvik {

void CZorvikDlg::UpdateCalculateState()
{
    // Parsed into a local: the dialog's required value is written only by a calculation.
    double value = 0.0;
    const bool accepted = ReadRequiredField(ui_.requiredValue->text().toStdString(), value);
    bool anyNetType = false;
    for (const CPictureButton* button : ui_.netTypes) anyNetType = anyNetType || button->isChecked();
    ui_.calculate->setEnabled(accepted && anyNetType);
}

void CZorvikDlg::OnNetTypeClicked()
{
    UpdateCalculateState();
}

void CZorvikDlg::OnRequiredValueChanged()
{
    UpdateCalculateState();
}

void CZorvikDlg::OnSameAsR1ForR2()
{
    const bool own = !ui_.sameAsR1ForR2->isChecked();
    ui_.series[1]->setEnabled(own);
    ui_.values[1]->setEnabled(own);
    ShowTiedPositions();
}

void CZorvikDlg::OnSameAsR1ForR3()
{
    const bool own = !ui_.sameAsR1ForR3->isChecked();
    ui_.series[2]->setEnabled(own);
    ui_.values[2]->setEnabled(own);
    ShowTiedPositions();
}

void CZorvikDlg::ShowTiedPositions()
{
    const std::array<const QCheckBox*, 3> ties{nullptr, ui_.sameAsR1ForR2, ui_.sameAsR1ForR3};
    for (size_t position = 1; position < ties.size(); ++position) {
        const bool tied = ties[position]->isChecked();
        QComboBox& selector = *ui_.series[position];
        selector.setCurrentIndex(std::max(0, selector.findText(shownChoices_[tied ? 0 : position], Qt::MatchExactly)));
        ui_.values[position]->SetShownText(tied ? ValueTree(0).DisplayText() : QString());
    }
}

void CZorvikDlg::OnSeriesChanged(int position)
{
    QComboBox& selector = *ui_.series[static_cast<size_t>(position)];
    const int choice = selector.currentData().toInt();
    if (choice > 0) {
        ShowSeries(position, static_cast<SeriesKind>(choice));
        return;
    }
    if (choice == kStockListChoice && ShowStockList(position, selector.currentText())) return;
    // A command, or a stock list that could not be shown: the box shows the tree's choice again
    // before any dialog opens.
    selector.setCurrentIndex(selector.findText(shownChoices_[static_cast<size_t>(position)], Qt::MatchExactly));
    if (steppingSeries_) return;
    switch (choice) {
    case kImportChoice: OnImportStockList(position); break;
    case kRenameChoice: OnRenameStockList(position); break;
    case kDeleteChoice: OnDeleteStockList(position); break;
    default: break;
    }
}

}  // namespace zorvik
