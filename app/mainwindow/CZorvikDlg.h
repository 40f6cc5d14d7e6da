#pragma once

#include <QIcon>

#include <array>
#include <cstdint>

#include "CheckTreeCombo.h"
#include "Dialog.h"
#include "MsgBox.h"
#include "ResistorCalculator.h"

class CColorListCtrl;
class CPictureButton;
class QComboBox;
class QEvent;

// The main window (template 102): the required value, the series and value trees of R1, R2 and
// R3, the net-type buttons, the results list and the details of the selected result. Owns the
// calculator, whose tables are built once, when the dialog is constructed.
class CZorvikDlg : public Dialog {
    Q_OBJECT
public:
    explicit CZorvikDlg(QWidget* parent = nullptr);
    ~CZorvikDlg() override;

protected:
    bool OnInitDialog() override;
    void OnSysCommand(unsigned commandId) override;
    bool event(QEvent* event) override;

private:
    void DoDataExchange();

    // Rebuilds `tree` with the values of `series` (24, 12 or 6 per decade), every item ticked.
    void FillValueTree(CheckTreeCombo& tree, int series);
    // Fills a series selector with "24", "12" and "6", each carrying its number.
    static void FillSeriesCombo(QComboBox& selector);

    void UpdateCalculateState();
    void OnNetTypeClicked();
    void OnRequiredValueChanged();
    void OnSameAsR1ForR2();
    void OnSameAsR1ForR3();
    void OnSeriesChanged(int position);
    void OnCalculate();
    void OnKeypad();
    void OnAbout();
    // Keeps the busy cursor over the window while a calculation holds it; true when it did.
    bool OnSetCursor();

    CheckTreeCombo& ValueTree(int position);

    ResistorCalculator calculator_;
    uint32_t netTypeMask_ = 0;
    double requiredValue_ = 0.0;
    QIcon icon_;
    CheckTreeCombo treeR1_;
    CheckTreeCombo treeR2_;
    CheckTreeCombo treeR3_;
    CColorListCtrl* resultsList_ = nullptr;
    std::array<CPictureButton*, 6> netTypeButtons_{};
    std::array<QComboBox*, 3> seriesSelectors_{};
    CMsgBox notice_;
};
