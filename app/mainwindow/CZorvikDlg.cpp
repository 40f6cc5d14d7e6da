#include "CZorvikDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <iostream>

#include "AboutDlg.h"
#include "BusyCursor.h"
#include "CColorListCtrl.h"
#include "CPictureButton.h"
#include "ComboBoxItems.h"
#include "DialogTemplates.h"
#include "Icons.h"
#include "KbdDilaog.h"
#include "MainDialogControls.h"
#include "PersistentWaitCursor.h"
#include "ResultList.h"
#include "StringTable.h"
#include "SystemMenu.h"

namespace {
const QColor kPressCalculateColor(0, 220, 120);
}  // namespace

CZorvikDlg::CZorvikDlg(QWidget* parent)
    : Dialog(MainDialogTemplate(), parent), icon_(LoadIcon(IconId::kApplication)), timingStream_(&std::cout)
{
    using namespace MainControl;
    using Code = ControlNotification;
    const auto call = [this](void (CZorvikDlg::*handler)()) {
        return [this, handler](const Code&) { (this->*handler)(); };
    };
    // Every reaction of the window. The value trees' notifications (current item, drop-down
    // opened or closed, check changes) are deliberately not listed: ticks are read only when
    // a calculation starts. A click in the results list needs nothing beyond the selection
    // change it brings. The list's copy commands are wired in OnInitDialog, once it exists.
    On(kSeriesR1, NotificationCode::kComboSelectionChanged, [this](const Code&) { OnSeriesChanged(0); });
    On(kSeriesR2, NotificationCode::kComboSelectionChanged, [this](const Code&) { OnSeriesChanged(1); });
    On(kSeriesR3, NotificationCode::kComboSelectionChanged, [this](const Code&) { OnSeriesChanged(2); });
    On(kCalculate, NotificationCode::kClicked, call(&CZorvikDlg::OnCalculate));
    for (const NetTypeButton& button : kNetTypeButtons)
        On(button.controlId, NotificationCode::kClicked, call(&CZorvikDlg::OnNetTypeClicked));
    On(kKeypad, NotificationCode::kClicked, call(&CZorvikDlg::OnKeypad));
    On(kRequiredValue, NotificationCode::kEditChanged, call(&CZorvikDlg::OnRequiredValueChanged));
    On(kSameAsR1ForR2, NotificationCode::kClicked, call(&CZorvikDlg::OnSameAsR1ForR2));
    On(kSameAsR1ForR3, NotificationCode::kClicked, call(&CZorvikDlg::OnSameAsR1ForR3));
    On(kAbout, NotificationCode::kClicked, call(&CZorvikDlg::OnAbout));
    On(kResults, NotificationCode::kListColumnClick, call(&CZorvikDlg::OnResultsColumnClick));
    On(kResults, NotificationCode::kListItemChanged, [this](const Code& code) { OnResultsItemChanged(code); });
}

CZorvikDlg::~CZorvikDlg() = default;

void CZorvikDlg::DoDataExchange()
{
    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        netTypeButtons_[n] = controlAs<CPictureButton>(kNetTypeButtons[n].controlId);
    for (size_t n = 0; n < kResistorPositions.size(); ++n)
        seriesSelectors_[n] = controlAs<QComboBox>(kResistorPositions[n].seriesId);
    resultsList_ = controlAs<CColorListCtrl>(MainControl::kResults);
}

bool CZorvikDlg::OnInitDialog()
{
    using namespace MainControl;
    DoDataExchange();

    notice_.Create(this);

    const QString aboutEntry = LoadString(StringId::kAboutMenuEntry);
    if (systemMenu() && !aboutEntry.isEmpty()) {
        systemMenu()->appendSeparator();
        systemMenu()->appendCommand(kAboutSystemCommand, aboutEntry);
    }

    setWindowIcon(icon_);

    for (size_t n = 0; n < kResistorPositions.size(); ++n) {
        CheckTreeCombo& tree = ValueTree(static_cast<int>(n));
        if (!tree.parentWidget()) tree.EnableCheckBoxes();
        tree.CreateInPlace(this, kResistorPositions[n].treeId);
    }

    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        netTypeButtons_[n]->SetBitmaps(LoadBitmap(kNetTypeButtons[n].pictureId, devicePixelRatioF()),
                                       QColor::fromRgb(kPictureTransparentColor));

    for (QComboBox* selector : seriesSelectors_) {
        FillSeriesCombo(*selector);
        selectComboIndex(selector, 0);
    }

    setCheckState(kSameAsR1ForR2, 1);
    enableControl(kSeriesR2, false);
    enableControl(kTreeR2, false);
    setCheckState(kSameAsR1ForR3, 1);
    enableControl(kSeriesR3, false);
    enableControl(kTreeR3, false);

    resultsList_->SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    ShowPressCalculateMessage();
    SetUpResultColumns(*resultsList_);
    resultsList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(resultsList_, &QWidget::customContextMenuRequested, this, &CZorvikDlg::OnResultsContextMenu);
    resultsList_->installEventFilter(this);

    for (int position = 0; position < 3; ++position) FillValueTree(ValueTree(position), 24);
    return true;
}

void CZorvikDlg::ShowPressCalculateMessage()
{
    SetEmptyMessageFromString(*resultsList_, StringId::kPressCalculate, kPressCalculateColor);
}

CheckTreeCombo& CZorvikDlg::ValueTree(int position)
{
    std::array<CheckTreeCombo*, 3> trees{&treeR1_, &treeR2_, &treeR3_};
    return *trees[static_cast<size_t>(position)];
}

void CZorvikDlg::OnSysCommand(unsigned commandId)
{
    if ((commandId & SystemCommand::kCommandMask) == kAboutSystemCommand)
        ShowAboutBox(this, AboutOpener::SystemMenu);
    else
        Dialog::OnSysCommand(commandId);
}

void CZorvikDlg::OnAbout() { ShowAboutBox(this, AboutOpener::AboutButton); }

void CZorvikDlg::OnKeypad()
{
    CKbdDilaog keypad(controlAs<QLineEdit>(MainControl::kRequiredValue), this);
    keypad.DoModal();
}

bool CZorvikDlg::event(QEvent* event)
{
    // The nearest thing to the classic set-cursor request: the pointer entering the window.
    if (event->type() == QEvent::Enter && OnSetCursor()) return true;
    return Dialog::event(event);
}

bool CZorvikDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == resultsList_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        OnCopyRow();
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

bool CZorvikDlg::OnSetCursor()
{
    if (!WaitCursorActive()) return false;
    BusyCursor::Reapply();
    return true;
}
