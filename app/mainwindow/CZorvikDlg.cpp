#include "app/mainwindow/CZorvikDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <algorithm>

#include <thread>

#include "app/board/BoardDialog.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/BusyCursor.h"
#include "app/dialogs/KbdDilaog.h"
#include "app/divider/DividerDialog.h"
#include "app/four/FourResistorDialog.h"
#include "app/mainwindow/MainDialogControls.h"
#include "app/mainwindow/MainSession.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultExport.h"
#include "app/mainwindow/ResultList.h"
#include "app/mainwindow/SeriesChoices.h"
#include "app/shared/ResultListActions.h"
#include "app/shared/ToolWindowContext.h"
#include "controls/CColorListCtrl.h"
#include "controls/CPictureButton.h"
#include "controls/CheckTreeCombo.h"
#include "controls/ComboUserSelection.h"
#include "engine/values/ValueReading.h"
#include "engine/values/ValueText.h"
#include "platform/SystemMenu.h"
#include "resources/Icons.h"
#include "resources/dialogs/StringTable.h"

namespace zorvik {

namespace {
// The session's group of the Dividers window's inputs.
const QString kDividersGroup = QStringLiteral("Dividers");
// The session's group of the Board window's inputs.
const QString kBoardGroup = QStringLiteral("Board");
// The session's group of the Networks of four window's inputs.
const QString kFourGroup = QStringLiteral("Four");

// A tool window keeps its inputs in a group of the session of its own.
template <class Window> void SaveWindowInputs(QSettings* session, const Window* window, const QString& group)
{
    if (!session || !window) return;
    session->beginGroup(group);
    window->SaveInputs(*session);
    session->endGroup();
}

template <class Window> void RestoreWindowInputs(QSettings* session, Window& window, const QString& group)
{
    if (!session) return;
    session->beginGroup(group);
    window.RestoreInputs(*session);
    session->endGroup();
}

void ShowOnTop(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
}  // namespace

CZorvikDlg::CZorvikDlg(QWidget* parent, const QString& stockListDirectory)
    : TemplateDialog(MainDialogTemplate(), parent)
    , stockLists_(stockListDirectory)
    , stockCommands_(this, stockLists_)
    , positions_(ui_)
    , icon_(LoadIcon(IconId::kApplication))
    , calculate_(*this, ui_, positions_, calculator_, notice_, *this)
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
    // copy key (ResultListActions) are set up in OnInitDialog.
    for (int position = 0; position < ResistorPositions::kCount; ++position) {
        QComboBox* selector = positions_[position].series;
        ConnectUserSelection(selector, this, [this, position] { OnSeriesChanged(position); });
        connect(selector, &QComboBox::currentIndexChanged, this,
                [this, position] { positions_.ShowChoiceInTip(position); });
        if (QCheckBox* tie = positions_[position].sameAsR1)
            connect(tie, &QCheckBox::clicked, this, [this, position] { positions_.FollowTie(position); });
    }
    connect(positions_[0].values, &CheckTreeCombo::checkChanged, this, [this] { positions_.ShowTies(); });
    connect(ui_.calculate, &QPushButton::clicked, this, &CZorvikDlg::OnCalculate);
    for (CPictureButton* button : ui_.netTypes)
        connect(button, &CPictureButton::clicked, this, &CZorvikDlg::UpdateCalculateState);
    connect(ui_.keypad, &QPushButton::clicked, this, [this] {
        CKbdDilaog keypad(ui_.requiredValue, this);
        keypad.exec();
    });
    connect(ui_.requiredValue, &QLineEdit::textChanged, this, &CZorvikDlg::UpdateCalculateState);
    connect(ui_.divider, &QPushButton::clicked, this, &CZorvikDlg::OnDivider);
    connect(ui_.board, &QPushButton::clicked, this, &CZorvikDlg::OnBoard);
    connect(ui_.four, &QPushButton::clicked, this, &CZorvikDlg::OnFour);
    connect(ui_.about, &QPushButton::clicked, this, [this] { ShowAboutBox(this, AboutOpener::AboutButton); });
    connect(ui_.results, &CColorListCtrl::columnClicked, this, &CZorvikDlg::OnResultsColumnClick);
    connect(ui_.results, &CColorListCtrl::itemChanged, this,
            [this](int row, ItemStates newState) { OnResultsItemChanged(row, newState); });
}

bool CZorvikDlg::OnInitDialog()
{

    notice_.Create(this);

    const QString aboutEntry = LoadString(StringId::kAboutMenuEntry);
    if (WindowMenu() && !aboutEntry.isEmpty()) {
        WindowMenu()->Menu()->addSeparator();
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

    for (int position = 0; position < ResistorPositions::kCount; ++position)
        positions_.ShowSeries(position, SeriesKind::E24);
    positions_.OfferStockLists(stockLists_.Names());

    for (int position = 1; position < ResistorPositions::kCount; ++position) {
        positions_[position].sameAsR1->setChecked(true);
        positions_.FollowTie(position);
    }

    CColorListCtrl* results = ui_.results;
    results->SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    calculate_.ShowPressCalculateMessage();
    SetUpResultColumns(*results);
    auto* actions = new ResultListActions(*results, QStringLiteral("zorvik-results.csv"), [this] {
        return ResultCsv(calculator_.Results(), calculator_.Values(), calculate_.Candidates()->Tolerances(),
                         static_cast<size_t>(ui_.results->GetItemCount()));
    });
    actions->ShareCsvFolder(csvFolder_);
    actions->UnavailableWhile([this] { return calculate_.Running(); });
    for (const ResistorPosition& position : positions_.All()) position.series->installEventFilter(this);
    RestoreSession();
    return true;
}

void CZorvikDlg::OnSysCommand(unsigned commandId)
{
    if ((commandId & SystemCommand::kCommandMask) == kAboutSystemCommand)
        ShowAboutBox(this, AboutOpener::SystemMenu);
    else
        TemplateDialog::OnSysCommand(commandId);
}

bool CZorvikDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Enter && BusyCursor::IsActive()) {
        BusyCursor::Reapply();
        return true;
    }
    return TemplateDialog::event(event);
}

void CZorvikDlg::resizeEvent(QResizeEvent* event)
{
    TemplateDialog::resizeEvent(event);
    if (ui_.results->GetColumnCount() > 0) FitResultColumns(*ui_.results);
}

bool CZorvikDlg::eventFilter(QObject* watched, QEvent* event)
{
    const auto& all = positions_.All();
    const bool seriesBox = std::any_of(
        all.begin(), all.end(), [watched](const ResistorPosition& position) { return position.series == watched; });
    if (seriesBox && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)) {
        // Cleared on the next turn of the event loop, after the box has reacted to the event.
        steppingSeries_ = true;
        QTimer::singleShot(0, this, [this] { steppingSeries_ = false; });
    }
    return TemplateDialog::eventFilter(watched, event);
}

// Enter never ends the window: the user's inputs and results would go with it. In the Required
// field it asks for the calculation the field is filled in for.
void CZorvikDlg::OnOK()
{
    if (calculate_.Running()) return;
    QWidget* focused = focusWidget();
    if (focused == ui_.requiredValue) {
        if (ui_.calculate->isEnabled()) ui_.calculate->click();
        return;
    }
    for (CPictureButton* button : ui_.netTypes)
        if (button == focused) button->click();
}

void CZorvikDlg::OnCancel()
{
    if (calculate_.Running() || !MayEnd()) return;
    SaveSession();
    TemplateDialog::OnCancel();
}

bool CZorvikDlg::MayEnd()
{
    if (boardWindow_ && !boardWindow_->MayDropWork()) return false;
    if (!dividerWindow_ || !dividerWindow_->HoldsResults()) return true;
    return AskToConfirm(this, QStringLiteral("Close Zorvik? The divider results will be lost."),
                        QStringLiteral("Zorvik"), QStringLiteral("Close"));
}

void CZorvikDlg::UpdateCalculateState()
{
    // Parsed into a local: the dialog's required value is written only by a calculation.
    double value = 0.0;
    const bool accepted = ReadRequiredField(ui_.requiredValue->text().toStdString(), value);
    const bool anyNetType = std::any_of(ui_.netTypes.begin(), ui_.netTypes.end(),
                                        [](const CPictureButton* button) { return button->isChecked(); });
    ui_.calculate->setEnabled(accepted && anyNetType);
    ShowWhyNotCalculable(accepted, anyNetType);
}

void CZorvikDlg::ShowWhyNotCalculable(bool accepted, bool anyNetType)
{
    const QString text = ui_.requiredValue->text();
    const bool rejected = !accepted && !text.trimmed().isEmpty();
    const QString decimal(QChar::fromLatin1(UserDecimalSeparator()));
    ui_.requiredValue->setToolTip(rejected ? QStringLiteral("\u2018") + text + QStringLiteral("\u2019: write 4k7, 4")
                                          + decimal + QStringLiteral("7k or 4700")
                                           : QString());
    // Marked as a rejected input is: its text in the palette's colour for what is wrong.
    QPalette palette = ui_.requiredValue->palette();
    palette.setColor(QPalette::Text,
                     rejected ? QColor(Qt::red) : QApplication::palette(ui_.requiredValue).color(QPalette::Text));
    ui_.requiredValue->setPalette(palette);
    QString why;
    if (!anyNetType)
        why = QStringLiteral("Choose at least one net type.");
    else if (!accepted)
        why = QStringLiteral("Type the required value first.");
    ui_.calculate->setToolTip(why);
}

void CZorvikDlg::OnSeriesChanged(int position)
{
    QComboBox& selector = *positions_[position].series;
    const int choice = selector.currentData().toInt();
    if (choice > 0) {
        positions_.ShowSeries(position, static_cast<SeriesKind>(choice));
        return;
    }
    if (choice == kStockListChoice && ShowStockList(position, selector.currentText())) return;
    // A command, or a stock list that could not be shown: the box shows the tree's choice again
    // before any dialog opens.
    selector.setCurrentIndex(selector.findText(positions_[position].shownChoice, Qt::MatchExactly));
    if (!steppingSeries_) RunStockListCommand(position, choice);
}

bool CZorvikDlg::ShowStockList(int position, const QString& name)
{
    std::shared_ptr<const ValueTable> table = stockCommands_.Table(name);
    if (!table) return false;
    positions_.ShowStockList(position, std::move(table), name);
    return true;
}

void CZorvikDlg::RunStockListCommand(int position, int choice)
{
    const QString shown = positions_[position].shownChoice;
    switch (choice) {
    case kImportChoice:
    case kNewListChoice: {
        const QString name = choice == kImportChoice ? stockCommands_.Import() : stockCommands_.NewFromValues();
        if (name.isEmpty()) return;
        // Shown as read back from the store, so the user sees at once what the next start will load.
        ShowStockList(position, name);
        break;
    }
    case kRenameChoice: {
        const auto renamed = stockCommands_.Rename(shown);
        if (!renamed) return;
        positions_.RenameChoice(renamed->from, renamed->to);
        break;
    }
    case kDeleteChoice: {
        const QString name = stockCommands_.Delete(shown);
        if (name.isEmpty()) return;
        for (int other = 0; other < ResistorPositions::kCount; ++other)
            if (positions_[other].shownChoice == name) positions_.ShowSeries(other, SeriesKind::E24);
        break;
    }
    default: return;
    }
    positions_.OfferStockLists(stockLists_.Names());
}

template <class Window, class RunSignal>
void CZorvikDlg::OpenToolWindow(QPointer<Window>& window, const QString& group, RunSignal runFinished)
{
    if (!window) {
        window = new Window(this, ToolWindowContext{stockLists_, csvFolder_});
        RestoreWindowInputs(session_, *window, group);
        // Its inputs are kept when it closes, and the whole session after each of its runs.
        connect(window, &QDialog::finished, this,
                [this, &window, group] { SaveWindowInputs(session_, window.data(), group); });
        connect(window, runFinished, this, &CZorvikDlg::SaveSession);
    }
    ShowOnTop(*window);
}

void CZorvikDlg::OnDivider()
{
    OpenToolWindow(dividerWindow_, kDividersGroup, &DividerDialog::calculationFinished);
}

void CZorvikDlg::OnBoard()
{
    OpenToolWindow(boardWindow_, kBoardGroup, &BoardDialog::consolidationFinished);
}

void CZorvikDlg::OnFour()
{
    OpenToolWindow(fourWindow_, kFourGroup, &FourResistorDialog::calculationFinished);
    // The value it is opened for, as long as the main window holds one.
    if (!ui_.requiredValue->text().trimmed().isEmpty()) fourWindow_->SetRequiredValue(ui_.requiredValue->text());
}

void CZorvikDlg::SaveSession()
{
    if (!session_) return;
    SaveMainSession(*session_, ui_, positions_, csvFolder_, *this);
    SaveWindowInputs(session_, dividerWindow_.data(), kDividersGroup);
    SaveWindowInputs(session_, boardWindow_.data(), kBoardGroup);
    SaveWindowInputs(session_, fourWindow_.data(), kFourGroup);
    session_->sync();
}

void CZorvikDlg::RestoreSession()
{
    if (!session_) return;
    const QStringList vanishedLists
        = RestoreResistorPositions(*session_, positions_, stockLists_.Names(),
                                   [this](int position, const QString& name) { return ShowStockList(position, name); });
    positions_.OfferStockLists(stockLists_.Names());
    RestoreMainInputs(*session_, ui_);
    for (int position = 1; position < ResistorPositions::kCount; ++position) positions_.FollowTie(position);
    UpdateCalculateState();
    RestoreMainWindowPlace(*session_, csvFolder_, *this);

    if (vanishedLists.isEmpty()) return;
    // After the window is up, so that the notice stands in front of it.
    QTimer::singleShot(0, this, [this, text = vanishedLists.join(QLatin1Char('\n'))] {
        ShowMessageBox(this, text, QStringLiteral("Zorvik"), QMessageBox::Information);
    });
}

void CZorvikDlg::OnCalculate()
{
    if (calculate_.Execute()) SaveSession();
}

void CZorvikDlg::PrepareCalculation()
{
    calculate_.Prepare();
}

void CZorvikDlg::RunCalculation()
{
    calculate_.Run();
}

void CZorvikDlg::StartCalculationThread()
{
    std::thread([this] { calculate_.WorkerBody(); }).detach();
}

void CZorvikDlg::ShowResults()
{
    calculate_.Show();
}

void CZorvikDlg::SetTimingStream(std::ostream& stream)
{
    calculate_.SetTimingStream(stream);
}

void CZorvikDlg::OnResultsColumnClick()
{
    if (calculate_.Running()) return;
    // The rows come back in the result set's order whichever header was clicked; the details
    // area finds results by row.
    ShowResults();
}

void CZorvikDlg::OnResultsItemChanged(int row, ItemStates newState)
{
    if (calculate_.Running()) return;
    if (newState != (ItemState::kSelected | ItemState::kFocused)) return;
    const ResultSet& results = calculator_.Results();
    if (row < 0 || static_cast<size_t>(row) >= results.size()) return;
    ShowResultDetails(ui_, results[static_cast<size_t>(row)], calculator_.Values(),
                      calculate_.Candidates()->Tolerances());
}

}  // namespace zorvik
