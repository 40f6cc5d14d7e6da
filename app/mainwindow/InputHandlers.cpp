// The main dialog's reactions to its inputs, and the rule that enables "Calculate".
#include <QComboBox>

#include "CZorvikDlg.h"
#include "ComboBoxItems.h"
#include "MainDialogControls.h"
#include "ValueText.h"

void CZorvikDlg::UpdateCalculateState()
{
    // Parsed into a local: the dialog's required value is written only by a calculation.
    double value = 0.0;
    const bool accepted = ParseRequiredValue(controlText(MainControl::kRequiredValue).toStdString(), value);
    bool anyNetType = false;
    for (const NetTypeButton& button : kNetTypeButtons) anyNetType = anyNetType || checkState(button.controlId) == 1;
    enableControl(MainControl::kCalculate, accepted && anyNetType);
}

void CZorvikDlg::OnNetTypeClicked() { UpdateCalculateState(); }

void CZorvikDlg::OnRequiredValueChanged() { UpdateCalculateState(); }

void CZorvikDlg::OnSameAsR1ForR2()
{
    const bool own = checkState(MainControl::kSameAsR1ForR2) != 1;
    enableControl(MainControl::kSeriesR2, own);
    enableControl(MainControl::kTreeR2, own);
}

void CZorvikDlg::OnSameAsR1ForR3()
{
    const bool own = checkState(MainControl::kSameAsR1ForR3) != 1;
    enableControl(MainControl::kSeriesR3, own);
    enableControl(MainControl::kTreeR3, own);
}

void CZorvikDlg::OnSeriesChanged(int position)
{
    const int series = selectedComboItemData(seriesSelectors_[static_cast<size_t>(position)]);
    FillValueTree(ValueTree(position), series);
}
