// The main dialog's reactions to its inputs, and the rule that enables "Calculate".
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "controls/CPictureButton.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "engine/ValueText.h"

namespace zorvik {

void CZorvikDlg::UpdateCalculateState()
{
    // Parsed into a local: the dialog's required value is written only by a calculation.
    double value = 0.0;
    const bool accepted = ParseRequiredValue(ui_.requiredValue->text().toStdString(), value);
    bool anyNetType = false;
    for (const CPictureButton* button : ui_.netTypes) anyNetType = anyNetType || button->isChecked();
    ui_.calculate->setEnabled(accepted && anyNetType);
}

void CZorvikDlg::OnNetTypeClicked() { UpdateCalculateState(); }

void CZorvikDlg::OnRequiredValueChanged() { UpdateCalculateState(); }

void CZorvikDlg::OnSameAsR1ForR2()
{
    const bool own = !ui_.sameAsR1ForR2->isChecked();
    ui_.series[1]->setEnabled(own);
    ui_.values[1]->setEnabled(own);
}

void CZorvikDlg::OnSameAsR1ForR3()
{
    const bool own = !ui_.sameAsR1ForR3->isChecked();
    ui_.series[2]->setEnabled(own);
    ui_.values[2]->setEnabled(own);
}

void CZorvikDlg::OnSeriesChanged(int position)
{
    const int series = ui_.series[static_cast<size_t>(position)]->currentData().toInt();
    FillValueTree(ValueTree(position), series);
}

}  // namespace zorvik
