#include "app/mainwindow/CZorvikDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <algorithm>

#include <iostream>

#include "app/board/BoardDialog.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/KbdDilaog.h"
#include "app/divider/DividerDialog.h"
#include "app/mainwindow/MainDialogControls.h"
#include "app/mainwindow/ResultList.h"
#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "platform/BusyCursor.h"
#include "platform/ComboUserSelection.h"
#include "platform/SystemMenu.h"
#include "resources/Icons.h"
#include "resources/dialogs/StringTable.h"

namespace zorvik {

namespace {
const QColor kPressCalculateColor(0, 220, 120);
}  // namespace

CZorvikDlg::CZorvikDlg(QWidget* parent, const QString& stockListDirectory)
    : TemplateDialog(MainDialogTemplate(), parent)
    , stockLists_(stockListDirectory)
    , icon_(LoadIcon(IconId::kApplication))
    , timingStream_(&std::cout)
{
    ConnectReactions();
}

CZorvikDlg::~CZorvikDlg() = default;

void CZorvikDlg::ConnectReactions()
{
    // The value trees' signals (current item, drop-down opened or closed) are deliberately not
    // connected: ticks are read only when a calculation starts. R1's tick changes only reach
    // the R2 and R3 boxes that show R1's values in its place. A click in the
    // results list needs nothing beyond the selection change it brings. The list's menu and
    // copy key are set up in OnInitDialog.
    for (int position = 0; position < 3; ++position) {
        QComboBox* selector = ui_.series[static_cast<size_t>(position)];
        ConnectUserSelection(selector, this, [this, position] { OnSeriesChanged(position); });
        connect(selector, &QComboBox::currentIndexChanged, this, [this, position] { ShowChoiceInTip(position); });
    }
    connect(ui_.values[0], &CheckTreeCombo::checkChanged, this, &CZorvikDlg::ShowTiedPositions);
    connect(ui_.calculate, &QPushButton::clicked, this, &CZorvikDlg::OnCalculate);
    for (CPictureButton* button : ui_.netTypes)
        connect(button, &CPictureButton::clicked, this, &CZorvikDlg::OnNetTypeClicked);
    connect(ui_.keypad, &QPushButton::clicked, this, &CZorvikDlg::OnKeypad);
    connect(ui_.requiredValue, &QLineEdit::textChanged, this, &CZorvikDlg::OnRequiredValueChanged);
    connect(ui_.sameAsR1ForR2, &QCheckBox::clicked, this, &CZorvikDlg::OnSameAsR1ForR2);
    connect(ui_.sameAsR1ForR3, &QCheckBox::clicked, this, &CZorvikDlg::OnSameAsR1ForR3);
    connect(ui_.divider, &QPushButton::clicked, this, &CZorvikDlg::OnDivider);
    connect(ui_.board, &QPushButton::clicked, this, &CZorvikDlg::OnBoard);
    connect(ui_.about, &QPushButton::clicked, this, &CZorvikDlg::OnAbout);
    connect(ui_.results, &CColorListCtrl::columnClicked, this, &CZorvikDlg::OnResultsColumnClick);
    connect(ui_.results, &CColorListCtrl::itemChanged, this,
            [this](int row, unsigned newState) { OnResultsItemChanged(row, newState); });
}

bool CZorvikDlg::OnInitDialog()
{

    notice_.Create(this);

    const QString aboutEntry = LoadString(StringId::kAboutMenuEntry);
    if (WindowMenu() && !aboutEntry.isEmpty()) {
        WindowMenu()->AppendSeparator();
        WindowMenu()->AppendCommand(kAboutSystemCommand, aboutEntry);
    }

    setWindowIcon(icon_);

    for (CheckTreeCombo* tree : ui_.values) {
        tree->EnableCheckBoxes();
        tree->SetDroppedDownSize(TemplateRect(tree).size());
    }

    for (size_t n = 0; n < kNetTypeButtons.size(); ++n)
        ui_.netTypes[n]->SetBitmaps(LoadBitmap(kNetTypeButtons[n].pictureId, devicePixelRatioF()),
                                    QColor::fromRgb(kPictureTransparentColor));

    for (int position = 0; position < 3; ++position) ShowSeries(position, SeriesKind::E24);
    RefillSeriesCombos();

    ui_.sameAsR1ForR2->setChecked(true);
    ui_.series[1]->setEnabled(false);
    ui_.values[1]->setEnabled(false);
    ui_.sameAsR1ForR3->setChecked(true);
    ui_.series[2]->setEnabled(false);
    ui_.values[2]->setEnabled(false);
    ShowTiedPositions();

    CColorListCtrl* results = ui_.results;
    results->SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    ShowPressCalculateMessage();
    SetUpResultColumns(*results);
    results->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(results, &QWidget::customContextMenuRequested, this, &CZorvikDlg::OnResultsContextMenu);
    results->installEventFilter(this);
    for (QComboBox* selector : ui_.series) selector->installEventFilter(this);
    RestoreSession();
    return true;
}

void CZorvikDlg::ShowPressCalculateMessage()
{
    SetEmptyMessageFromString(*ui_.results, StringId::kPressCalculate, kPressCalculateColor);
}

CheckTreeCombo& CZorvikDlg::ValueTree(int position) const
{
    return *ui_.values[static_cast<size_t>(position)];
}

void CZorvikDlg::OnSysCommand(unsigned commandId)
{
    if ((commandId & SystemCommand::kCommandMask) == kAboutSystemCommand)
        ShowAboutBox(this, AboutOpener::SystemMenu);
    else
        TemplateDialog::OnSysCommand(commandId);
}

void CZorvikDlg::OnAbout()
{
    ShowAboutBox(this, AboutOpener::AboutButton);
}

void CZorvikDlg::OnDivider()
{
    if (!dividerWindow_) {
        // Closed, the window only hides: it keeps its inputs and results for the next opening.
        dividerWindow_ = new DividerDialog(this);
        dividerWindow_->ShareCsvFolder(csvFolder_);
        if (session_) {
            session_->beginGroup(QStringLiteral("Dividers"));
            dividerWindow_->RestoreInputs(*session_);
            session_->endGroup();
        }
        // Its inputs are kept when it closes, and the whole session after each of its calculations.
        connect(dividerWindow_, &QDialog::finished, this, &CZorvikDlg::SaveDividerInputs);
        connect(dividerWindow_, &DividerDialog::calculationFinished, this, &CZorvikDlg::SaveSession);
    }
    dividerWindow_->show();
    dividerWindow_->raise();
    dividerWindow_->activateWindow();
}

void CZorvikDlg::OnBoard()
{
    if (!boardWindow_) {
        boardWindow_ = new BoardDialog(this);
        boardWindow_->ShareCsvFolder(csvFolder_);
    }
    boardWindow_->show();
    boardWindow_->raise();
    boardWindow_->activateWindow();
}

void CZorvikDlg::OnKeypad()
{
    CKbdDilaog keypad(ui_.requiredValue, this);
    keypad.DoModal();
}

bool CZorvikDlg::event(QEvent* event)
{
    // The pointer entering the window is when the window's cursor would be set again.
    if (event->type() == QEvent::Enter && OnSetCursor()) return true;
    return TemplateDialog::event(event);
}

void CZorvikDlg::resizeEvent(QResizeEvent* event)
{
    TemplateDialog::resizeEvent(event);
    if (ui_.results->GetColumnCount() > 0) FitResultColumns(*ui_.results);
}

bool CZorvikDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool seriesBox = std::find(ui_.series.begin(), ui_.series.end(), watched) != ui_.series.end();
    if (seriesBox && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)) {
        // Cleared on the next turn of the event loop, after the box has reacted to the event.
        steppingSeries_ = true;
        QTimer::singleShot(0, this, [this] { steppingSeries_ = false; });
    }
    if (watched == ui_.results && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        OnCopyRow();
        return true;
    }
    return TemplateDialog::eventFilter(watched, event);
}

bool CZorvikDlg::OnSetCursor()
{
    if (!BusyCursor::IsActive()) return false;
    BusyCursor::Reapply();
    return true;
}

}  // namespace zorvik
