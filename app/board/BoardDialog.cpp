/*
 * Runs the window in which a parts list is consolidated to fewer values. The inputs are gathered
 * into a BoardQuestion, the solver answers it on a worker, and the outcome keeps the question it
 * answers, so a later edit can be judged by asking again and comparing. Input changes pass through
 * OnInputsChanged, which refreshes the sweep and greys or revives the outcome; saving needs an
 * outcome that is still current. Unsaved edits and outcomes are tracked in one flag, which
 * MayDropWork consults before a close or another parts list may discard them.
 */
#include "app/board/BoardDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "app/board/BoardCandidates.h"
#include "app/board/BoardFileSave.h"
#include "app/board/BoardRowTable.h"
#include "app/board/SetAsideRows.h"
#include "app/board/SweepPanel.h"
#include "app/board/SweepPlot.h"
#include "app/dialogs/MsgBox.h"
#include "app/shared/ListExport.h"
#include "app/shared/WindowPlace.h"
#include "controls/EtchedGroupBox.h"
#include "engine/boards/BoardReader.h"
#include "engine/boards/Consolidation.h"
#include "engine/values/StockEntry.h"
#include "engine/values/ValueText.h"
#include "listing/BoardListing.h"
#include "listing/BoardPartsWriter.h"
#include "listing/FixedDecimal.h"
#include "platform/DialogUnits.h"

namespace zorvik {

// What one Consolidate asks: the board with the user's allowances and Keep, the default
// allowance its rows without their own were given, and the candidates, networks and time limit.
struct BoardQuestion {
    Board board;
    double defaultAllowance = 0.0;
    ConsolidationRequest request;

    // The same board asked about with the same choices.
    [[nodiscard]] bool AsksAs(const BoardQuestion& other) const
    {
        // Only the user's choices are compared, not references or values, so the answer means
        // something only for two questions about the same parts list. LoadBoard keeps to that by
        // dropping the outcome whenever it takes a new list.
        const auto sameChoices = [](const BoardRow& row, const BoardRow& otherRow) {
            return row.allowancePercent == otherRow.allowancePercent && row.keep == otherRow.keep;
        };
        // The default allowance counts even when the rows agree: while a new default is being
        // typed the rows still hold the old one, and this comparison alone shows that the question
        // has changed.
        return std::ranges::equal(board.rows, other.board.rows, sameChoices)
            && defaultAllowance == other.defaultAllowance && request.candidates == other.request.candidates
            && request.networks == other.request.networks && request.timeLimitSeconds == other.request.timeLimitSeconds;
    }
};

// What one Consolidate found, and the question it answers.
struct BoardOutcome {
    // Kept whole with the answer, so that saving and the summary describe the rows as they were
    // solved, whatever the table shows by now.
    BoardQuestion question;
    Consolidation consolidation;
};

namespace {

const QString kTitle = QStringLiteral("Board");
// zorvik-calc consolidate's defaults, so that both answer alike.
constexpr double kDefaultAllowance = 1.0;
// The message in ReadDefaultAllowance spells out this limit as text, so the two have to change
// together.
constexpr double kLargestAllowance = 50.0;
// Kept as text because it fills the field; AskedSweep converts it to a number when the field
// cannot be read.
const QString kDefaultTimeLimit = QStringLiteral("10");
// The session's keys of the window's inputs.
const QString kPartsListKey = QStringLiteral("partsList");
const QString kDefaultAllowanceKey = QStringLiteral("defaultAllowance");
const QString kCandidatesKey = QStringLiteral("candidates");
const QString kNetworksKey = QStringLiteral("networks");
const QString kTimeLimitKey = QStringLiteral("timeLimit");
// A kept number field's text longer than this is no text the user typed.
constexpr int kLongestNumberText = 32;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QLineEdit* NewNumberField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    // Twice the width of the sample text in the field's own font, so the limit follows the font
    // size.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) * 2);
    return field;
}

// A kept number field's text; what is no text the user could have typed leaves the field as it is.
void RestoreNumberText(const QSettings& settings, const QString& key, QLineEdit& field)
{
    const QVariant text = settings.value(key);
    if (text.typeId() == QMetaType::QString && text.toString().size() <= kLongestNumberText)
        field.setText(text.toString());
}

// Why no candidate serves some rows, one line each.
QString UnservedText(const UnservableBoard& unservable, const Board& board)
{
    QString text = QStringLiteral("No candidate serves these positions within their allowance:");
    // Each unserved row is an index into the rows, so `board` has to be the one the solver was
    // given.
    for (const UnservedRow& unserved : unservable.Rows())
        text += QLatin1Char('\n') + Text(UnservedRowText(board.rows[unserved.row], unserved));
    return text;
}

// The parts list's file name with `end` before its suffix: logger.csv, "-changes" gives
// logger-changes.csv; `suffix` replaces the file's own when it is not empty.
QString NameBeside(const QString& path, const QString& end, const QString& suffix = QString())
{
    const QFileInfo file(path);
    // QFileInfo splits at the last dot: logger.v2.csv gives the base logger.v2 and the suffix csv,
    // hence logger.v2-changes.csv. A name without a suffix gets no stray dot.
    const QString ownSuffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.completeBaseName() + end + (suffix.isEmpty() ? ownSuffix : suffix);
}

}  // namespace

BoardDialog::BoardDialog(QWidget* parent, const ToolWindowContext& context)
    : QDialog(parent, Qt::Window)
    , stockLists_(context.stockLists)
    , csvFolder_(context.csvFolder)
    , worker_(*this, kBoardOutOfMemory)
{
    setWindowTitle(kTitle);
    // Set before the children are made, because NewNumberField measures its width in the font the
    // new field has at that moment.
    setFont(DialogFont(kToolWindowPointSize));
    setSizeGripEnabled(true);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    auto* partsBox = EtchedGroupBox::Holding(QStringLiteral("Parts list"), this);
    auto* parts = new QFormLayout(partsBox);
    open_ = new QPushButton(QStringLiteral("Open..."), partsBox);
    fileName_ = new QLabel(QStringLiteral("none"), partsBox);
    fileName_->setWordWrap(true);
    parts->addRow(open_, fileName_);
    defaultAllowance_ = NewNumberField(QString::number(kDefaultAllowance), partsBox);
    defaultAllowance_->setToolTip(QStringLiteral("The allowance of rows whose file gives none"));
    parts->addRow(QStringLiteral("Default allowance %:"), defaultAllowance_);
    left->addWidget(partsBox);

    auto* candidatesBox = EtchedGroupBox::Holding(QStringLiteral("Candidates"), this);
    auto* candidates = new QFormLayout(candidatesBox);
    candidates_ = new QComboBox(candidatesBox);
    OfferCandidateSets(*candidates_, stockLists_.Names());
    candidates->addRow(QStringLiteral("Values:"), candidates_);
    networks_ = new QCheckBox(QStringLiteral("Networks"), candidatesBox);
    networks_->setToolTip(QStringLiteral("Two values of the set in series or in parallel may serve a position"));
    candidates->addRow(networks_);
    timeLimit_ = NewNumberField(kDefaultTimeLimit, candidatesBox);
    candidates->addRow(QStringLiteral("Time limit (s):"), timeLimit_);
    left->addWidget(candidatesBox);

    run_ = new RunControls(*this, *left, QStringLiteral("Consolidate"));
    status_ = new QLabel(QStringLiteral("Open a parts list (CSV) to begin."), this);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(status_);
    auto* sweepBox = EtchedGroupBox::Holding(QStringLiteral("What the saving is worth"), this);
    auto* sweepLayout = new QVBoxLayout(sweepBox);
    sweep_ = new SweepPanel(sweepBox);
    sweepLayout->addWidget(sweep_);
    // The stretch gives the sweep the spare height of the left column, as the row table gets it in
    // the right one.
    left->addWidget(sweepBox, 1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* rowsBox = EtchedGroupBox::Holding(QStringLiteral("Positions"), this);
    auto* rowsLayout = new QVBoxLayout(rowsBox);
    rows_ = new BoardRowTable(rowsBox);
    rows_->setToolTip(QStringLiteral("Select rows and type an allowance to give it to all of them"));
    rowsLayout->addWidget(rows_, 1);
    setAside_ = new SetAsideRows(rowsBox);
    rowsLayout->addWidget(setAside_);
    right->addWidget(rowsBox, 1);
    auto* valuesBox = EtchedGroupBox::Holding(QStringLiteral("New values"), this);
    auto* valuesLayout = new QHBoxLayout(valuesBox);
    newValues_ = new QLabel(valuesBox);
    newValues_->setWordWrap(true);
    newValues_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    valuesLayout->addWidget(newValues_, 1);
    auto* saves = new QVBoxLayout;
    save_ = new QPushButton(QStringLiteral("Save as CSV..."), valuesBox);
    save_->setToolTip(QStringLiteral("The rows and how each is built afterwards, as zorvik-calc writes them"));
    saveParts_ = new QPushButton(QStringLiteral("Save parts list..."), valuesBox);
    saveParts_->setToolTip(QStringLiteral("The parts list as it came, with only the changed values replaced"));
    saveChanges_ = new QPushButton(QStringLiteral("Save changes..."), valuesBox);
    saveChanges_->setToolTip(QStringLiteral("One line per position that changes: reference, old, new, package"));
    for (QPushButton* save : {saveParts_, saveChanges_, save_}) saves->addWidget(save);
    valuesLayout->addLayout(saves);
    right->addWidget(valuesBox);
    columns->addLayout(right, 1);

    // The plot is among the inputs because a click on it sets the default allowance, which must
    // not change under a running solve. Cancel is not in the list, so it stays usable.
    inputs_ = {partsBox, candidatesBox, rows_, &sweep_->Plot()};
    // Brings the buttons into their idle state; with no outcome yet this also disables the three
    // saves. It walks inputs_ and asks the sweep panel, so both have to exist by now.
    ShowRunning(false);
    resize(1060, 680);
    // Connected only after the fields and the box are filled, so that building the window triggers
    // no reaction.
    ConnectReactions();
    // The field got its first text before the signals were connected, so the plot has to be told
    // of it once by hand.
    ShowChosenAllowance();
}

BoardDialog::~BoardDialog() = default;

void BoardDialog::ConnectReactions()
{
    connect(open_, &QPushButton::clicked, this, &BoardDialog::OnOpen);
    connect(&run_->RunButton(), &QPushButton::clicked, this, &BoardDialog::OnConsolidate);
    connect(&run_->CancelButton(), &QPushButton::clicked, this, &BoardDialog::OnCancel);
    connect(save_, &QPushButton::clicked, this, &BoardDialog::SaveAsCsv);
    connect(saveParts_, &QPushButton::clicked, this, &BoardDialog::SaveParts);
    connect(saveChanges_, &QPushButton::clicked, this, &BoardDialog::SaveChanges);
    connect(&sweep_->Plot(), &SweepPlot::allowanceChosen, this, &BoardDialog::OnAllowanceChosen);
    // Signal to signal: the window passes the panel's signal on as its own.
    connect(sweep_, &SweepPanel::sweepFinished, this, &BoardDialog::sweepFinished);
    connect(sweep_, &SweepPanel::cancellableChanged, this, &BoardDialog::ShowCancellable);
    // editingFinished comes with Enter or when the focus leaves, textChanged with each change of
    // the text. The rows follow the default only at the former, while the freshness of the outcome
    // is judged at the latter.
    connect(defaultAllowance_, &QLineEdit::editingFinished, this, &BoardDialog::OnDefaultAllowanceEdited);
    connect(rows_, &BoardRowTable::rowsEdited, this, &BoardDialog::OnRowsEdited);
    // Each of these may ask another question than the outcome answers.
    connect(defaultAllowance_, &QLineEdit::textChanged, this, &BoardDialog::OnInputsChanged);
    connect(candidates_, &QComboBox::currentIndexChanged, this, &BoardDialog::OnInputsChanged);
    connect(networks_, &QCheckBox::toggled, this, &BoardDialog::OnInputsChanged);
    connect(timeLimit_, &QLineEdit::textChanged, this, &BoardDialog::OnInputsChanged);
    connect(defaultAllowance_, &QLineEdit::textChanged, this, &BoardDialog::ShowChosenAllowance);
}

// The user is asked before anything is stopped, so Cancel in that question leaves the runs going.
// A save made there clears unsavedWork_, and then the outcome stays for the next opening;
// ForgetWork runs only when the user chose to discard.
void BoardDialog::reject()
{
    if (!MayDropWork()) return;
    DropRun();
    sweep_->DropRun();
    if (unsavedWork_) ForgetWork();
    QDialog::reject();
}

bool BoardDialog::MayDropWork()
{
    if (!unsavedWork_) return true;
    // The question may come up while the window lies behind others, so it is brought forward
    // first. A hidden window stays hidden.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    // Only a current outcome can be written. Edits without an outcome, or an outcome from earlier
    // inputs, get a question without Save and a text that says why.
    const bool canSave = outcome_ && !outcomeStale_;
    QString detail = QStringLiteral("The consolidation and the rows it answers have not been saved; Save writes "
                                    "them as CSV.");
    if (outcomeStale_) {
        detail = QStringLiteral("The consolidation shown is from earlier inputs, so it cannot be saved as CSV "
                                "until Consolidate runs again.");
    } else if (!outcome_) {
        detail = QStringLiteral("The allowances and Keep marks you changed are not consolidated yet, so they "
                                "cannot be saved as CSV.");
    }
    switch (AskToSaveChanges(this, QStringLiteral("Discard the changes to the board?"), detail, kTitle, canSave)) {
    // A save the user backs out of returns false, so the work is kept and the caller stops, just
    // as after Cancel.
    case SaveChoice::kSave: return SaveAsCsv();
    case SaveChoice::kDiscard: return true;
    case SaveChoice::kCancel: break;
    }
    return false;
}

// Works because board_ never takes the user's edits: they live in the table, so showing board_
// again undoes them. The status is set afresh because the old one may still hold the summary of
// the dropped outcome.
void BoardDialog::ForgetWork()
{
    DropOutcome();
    double allowance = kDefaultAllowance;
    try {
        allowance = ReadDefaultAllowance();
    } catch (const BoardInputError&) {
        // the field is kept for correcting; the rows show the calculator's default meanwhile
    }
    rows_->ShowBoard(board_, allowance);
    ShowBoardStatus();
    unsavedWork_ = false;
}

void BoardDialog::SaveInputs(QSettings& settings) const
{
    settings.setValue(kPartsListKey, boardPath_);
    // The text is kept as typed, even when it is no usable number; it is judged only when it is
    // read for a question.
    settings.setValue(kDefaultAllowanceKey, defaultAllowance_->text());
    // Kept by name, not by index, since the stock lists offered next time may differ in number and
    // order.
    settings.setValue(kCandidatesKey, candidates_->currentText());
    settings.setValue(kNetworksKey, networks_->isChecked());
    settings.setValue(kTimeLimitKey, timeLimit_->text());
    SaveWindowPlace(settings, *this);
}

void BoardDialog::RestoreInputs(const QSettings& settings)
{
    RestoreNumberText(settings, kDefaultAllowanceKey, *defaultAllowance_);
    RestoreNumberText(settings, kTimeLimitKey, *timeLimit_);
    // findText gives -1 for a choice no longer offered, and the box then keeps the one it has.
    if (const int offered = candidates_->findText(settings.value(kCandidatesKey).toString(), Qt::MatchExactly);
        offered >= 0)
        candidates_->setCurrentIndex(offered);
    networks_->setChecked(KeptFlag(settings, kNetworksKey, networks_->isChecked()));
    RestoreWindowPlace(settings, *this);

    // Last, so that the rows without an allowance of their own show the default restored.
    const QVariant kept = settings.value(kPartsListKey);
    const QString path = kept.typeId() == QMetaType::QString ? kept.toString() : QString();
    if (path.isEmpty()) return;
    // Set before the file is looked for, so that Open... starts in that folder even when the parts
    // list itself is gone.
    openFolder_ = QFileInfo(path).absolutePath();
    if (!QFileInfo(path).isFile()) {
        status_->setText(
            QStringLiteral("The parts list opened last, %1, is no longer there.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // LoadBoard is used directly, not OpenBoard, so a failure ends up in the status line and no
    // message box appears.
    if (const std::optional<QString> failure = LoadBoard(path))
        status_->setText(QStringLiteral("The parts list opened last, %1, could not be opened again: %2")
                             .arg(QDir::toNativeSeparators(path), *failure));
}

void BoardDialog::showEvent(QShowEvent* event)
{
    // Lists imported, renamed or deleted in the main window since: the outcome is greyed only
    // when its list is gone or holds other values now.
    OfferCandidateSets(*candidates_, stockLists_.Names());
    // Called by hand because the box was refilled with its signals blocked. If the chosen list is
    // gone the box has fallen back to its first entry, and the changed candidates make the outcome
    // stale.
    OnInputsChanged();
    QDialog::showEvent(event);
}

void BoardDialog::OnOpen()
{
    // Agreeing to discard drops nothing yet. If the file dialog is then cancelled or the new file
    // does not read, the edits and the outcome are still there, since LoadBoard clears them only
    // after a successful read.
    if (!MayDropWork()) return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open parts list"), openFolder_,
                                                      QStringLiteral("Parts lists (*.csv *.txt);;All files (*)"));
    if (path.isEmpty()) return;
    openFolder_ = QFileInfo(path).absolutePath();
    OpenBoard(path);
}

bool BoardDialog::OpenBoard(const QString& path)
{
    // A run in progress refuses another board without a message; the caller learns it from the
    // result.
    if (consolidating_) return false;
    const std::optional<QString> failure = LoadBoard(path);
    if (failure) ShowMessageBox(this, *failure, kTitle, QMessageBox::Critical);
    return !failure;
}

// Everything that can fail comes first and the window's state is touched only afterwards, so a
// failed load leaves the old board, its text and its outcome in place. An unusable default
// allowance fails the load too, because the reader needs it for rows that give none.
std::optional<QString> BoardDialog::LoadBoard(const QString& path)
{
    double allowance = kDefaultAllowance;
    try {
        allowance = ReadDefaultAllowance();
        std::string text = ReadPartsListFile(path.toStdString());
        board_ = ReadBoardText(text, allowance);
        // Taken over only once the text has been read as a board, so partsText_ and board_
        // describe the same file; SaveParts relies on that.
        partsText_ = std::move(text);
    } catch (const BoardError& error) {
        // Errors of the file are prefixed with its name; those of the window's own inputs name
        // their field instead.
        return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), Text(error.what()));
    } catch (const BoardInputError& error) {
        return Text(error.what());
    }
    hasBoard_ = true;
    boardPath_ = QFileInfo(path).absoluteFilePath();
    fileName_->setText(QFileInfo(path).fileName());
    fileName_->setToolTip(QDir::toNativeSeparators(boardPath_));
    rows_->ShowBoard(board_, allowance);
    setAside_->ShowBoard(board_);
    // Comes before DropOutcome, and even when no run shows: a run stopped by Cancel may still have
    // a result on its way, which would otherwise appear against the new board. DropRun may also
    // write "Cancelled.", which ShowBoardStatus below replaces.
    DropRun();
    DropOutcome();
    sweep_->Forget();
    ShowBoardStatus();
    unsavedWork_ = false;
    // Needs hasBoard_ and the new board_, so it stands last.
    RefreshSweep();
    return std::nullopt;
}

void BoardDialog::ShowBoardStatus()
{
    QString text = QStringLiteral("%1 positions, %2 values.").arg(board_.PositionCount()).arg(board_.ValueCount());
    if (const std::string skipped = BoardSkippedRows(board_); !skipped.empty())
        text += QLatin1Char(' ') + Text(skipped);
    status_->setText(text);
}

double BoardDialog::ReadDefaultAllowance() const
{
    const std::string text = defaultAllowance_->text().trimmed().toStdString();
    double percent = 0.0;
    // The range is tested as a whole and then negated so that NaN, which fails both comparisons,
    // is refused as well. 0 and 50 pass, 50.1 does not.
    if (!ReadPercentCell(text, percent) || !(percent >= 0.0 && percent <= kLargestAllowance)) {
        throw BoardInputError(
            QStringLiteral("Default allowance: \u201c%1\u201d is no percentage from 0 to 50 (1, 2.5%)")
                .arg(Text(text))
                .toStdString());
    }
    return percent;
}

double BoardDialog::ReadTimeLimit() const
{
    // A comma as decimal mark reads too, as the system may write one.
    const std::string text = timeLimit_->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    double seconds = 0.0;
    // from_chars ignores the system's locale and stops at the first character that does not fit,
    // so the end pointer has to be checked too: "0,5" has become 0.5 and passes, "10s" stops at
    // the s and is refused. Empty text fails with an error code, and "inf", which from_chars does
    // read, is caught by isfinite.
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !(seconds > 0.0)
        || !std::isfinite(seconds)) {
        // Quotes the field itself rather than `text`, where commas have already become points, so
        // that the user sees what was typed.
        throw BoardInputError(QStringLiteral("Time limit: \u201c%1\u201d is no number of seconds above 0 (10, 0.5)")
                                  .arg(timeLimit_->text())
                                  .toStdString());
    }
    return seconds;
}

// Second half of a change of default. Typing 2 over 1 has already greyed the outcome through
// textChanged, as the question's default differs; here the rows without an allowance of their own
// move to 2 as well. An unusable text leaves the rows as they were.
void BoardDialog::OnDefaultAllowanceEdited()
{
    try {
        rows_->ApplyDefaultAllowance(ReadDefaultAllowance());
    } catch (const BoardInputError&) {
        return;  // reported when the user consolidates, and the field kept for correcting
    }
    // The rows on the default have followed the field only now.
    OnInputsChanged();
}

void BoardDialog::OnRowsEdited()
{
    unsavedWork_ = true;
    OnInputsChanged();
}

void BoardDialog::OnInputsChanged()
{
    RefreshSweep();
    if (!outcome_) return;
    const bool stale = !OutcomeAnswersInputs();
    // Typing calls this for each change of the text, so the window is repainted only when the
    // answer flips. Putting the old input back, say 2 and then 1 again, makes the outcome current
    // once more without a new run.
    if (stale == outcomeStale_) return;
    outcomeStale_ = stale;
    ShowFreshness();
}

void BoardDialog::DropOutcome()
{
    if (!outcome_) return;
    outcome_.reset();
    // Without an outcome the flag is false; MayDropWork tests it first to choose its text and
    // relies on this.
    outcomeStale_ = false;
    rows_->ClearServing();
    newValues_->clear();
    for (QPushButton* save : {save_, saveParts_, saveChanges_}) save->setEnabled(false);
}

// Switches the whole window between running and idle. consolidating_ is set first because
// ShowCancellable reads it. At the end of a run the saves are judged here by the earlier outcome,
// and ShowFreshness judges them again if a new one arrives.
void BoardDialog::ShowRunning(bool running)
{
    consolidating_ = running;
    for (QWidget* input : inputs_) input->setEnabled(!running);
    run_->ShowRunning(running);
    for (QPushButton* save : {save_, saveParts_, saveChanges_})
        save->setEnabled(!running && outcome_ && !outcomeStale_);
    ShowCancellable();
}

void BoardDialog::ShowCancellable()
{
    // One Cancel button serves both solvers, so it stays enabled until neither has anything left
    // to stop.
    run_->ShowCancellable(consolidating_ || sweep_->IsCancellable());
}

bool BoardDialog::OutcomeAnswersInputs() const
{
    try {
        // Needs an outcome, which both callers make sure of. The question is built anew each time,
        // stock list included, so a list whose values have changed under the same name counts as
        // another question.
        return AskedQuestion().AsksAs(outcome_->question);
    } catch (const BoardInputError&) {
        return false;  // an input that cannot be used asks no question
    }
}

// Inputs are read in a fixed order, default allowance, candidates, time limit, and the first
// unusable one is the one reported. With a bad allowance and a bad time limit the user hears of
// the allowance first.
BoardQuestion BoardDialog::AskedQuestion() const
{
    BoardQuestion question{rows_->EditedBoard(board_), ReadDefaultAllowance(), {}};
    // The candidates are drawn for the edited board just built, not for board_, so that they
    // belong to the rows being solved.
    question.request
        = {ChosenCandidates(*candidates_, question.board, stockLists_), networks_->isChecked(), ReadTimeLimit()};
    return question;
}

void BoardDialog::OnConsolidate()
{
    if (consolidating_) return;
    if (!hasBoard_) {
        ShowMessageBox(this, QStringLiteral("Open a parts list first."), kTitle, QMessageBox::Critical);
        return;
    }
    BoardQuestion question;
    try {
        // The field may hold a new default that the rows have not taken yet, as when no
        // editingFinished came before; without this the rows would be solved with the old one.
        rows_->ApplyDefaultAllowance(ReadDefaultAllowance());
        question = AskedQuestion();
    } catch (const BoardInputError& error) {
        ShowMessageBox(this, Text(error.what()), kTitle, QMessageBox::Critical);
        return;
    }
    ShowRunning(true);
    // The outcome shown stays until this run ends with another.
    ShowStatus(QStringLiteral("Consolidating\u2026"));
    // The first function runs on the worker and owns its question by value, so it touches neither
    // widgets nor board_. The second one gets the result and updates the window.
    worker_.Start(
        [question = std::move(question)](std::stop_token stop) -> std::shared_ptr<const BoardOutcome> {
            try {
                // The question is copied, not moved, into the outcome, because the handler below
                // still needs its board when the solver throws.
                return std::make_shared<const BoardOutcome>(
                    BoardOutcome{question, Consolidate(question.board, question.request, std::move(stop))});
            } catch (const UnservableBoard& unservable) {
                // Turned into finished text here, where the board that the row indices refer to is
                // at hand.
                throw std::runtime_error(UnservedText(unservable, question.board).toStdString());
            } catch (const ConsolidationCancelled&) {
                return nullptr;  // stopped before it found a serving set: nothing to hand over
            }
        },
        [this](std::shared_ptr<const BoardOutcome> outcome, const QString& failure) {
            OnConsolidationDone(std::move(outcome), failure);
        });
}

void BoardDialog::OnCancel()
{
    // The solvers answer within milliseconds with the best they have found; the window is ready
    // meanwhile.
    sweep_->Cancel();
    if (!consolidating_) return;
    // Stop still lets the run hand over the best it found, which reaches OnConsolidationDone
    // later; DropRun uses Cancel instead, which discards it. For that reason consolidationFinished
    // is not emitted here.
    worker_.Stop();
    ShowRunning(false);
    ShowStatus(QStringLiteral("Cancelled."));
}

void BoardDialog::DropRun()
{
    // Called even when consolidating_ is false, since OnCancel clears that flag while the stopped
    // run may still be about to deliver.
    worker_.Cancel();
    if (!consolidating_) return;
    ShowRunning(false);
    ShowStatus(QStringLiteral("Cancelled."));
    // The dropped run will not reach OnConsolidationDone, so those waiting for the signal are told
    // here.
    emit consolidationFinished();
}

// Three endings: an outcome replaces the earlier one, no outcome and no failure means stopped with
// nothing found, and a failure is reported. The last two leave the earlier outcome and its
// freshness untouched.
void BoardDialog::OnConsolidationDone(std::shared_ptr<const BoardOutcome> outcome, const QString& failure)
{
    ShowRunning(false);
    if (outcome) {
        outcome_ = std::move(outcome);
        unsavedWork_ = true;
        // A run cancelled hands over after the window is ready again: the inputs may have changed.
        outcomeStale_ = !OutcomeAnswersInputs();
        ShowOutcome();
    } else if (failure.isEmpty()) {
        ShowStatus(QStringLiteral("Cancelled."));
    } else {
        // Takes "Consolidating" off the status line before the message box opens, going back to
        // the earlier summary or, without one, to the board's counts.
        ShowStatus();
        ShowMessageBox(this, failure, kTitle, QMessageBox::Critical);
    }
    emit consolidationFinished();
}

// Fills in the new parts and values first and lets ShowFreshness settle colours, saves and status
// afterwards, because a late result may already be stale when it is shown.
void BoardDialog::ShowOutcome()
{
    const Consolidation& consolidation = outcome_->consolidation;
    rows_->ShowServing(consolidation);
    QStringList labels;
    for (double value : consolidation.values) labels << Text(ResistanceLabel(value));
    newValues_->setText(labels.join(QLatin1Char(' ')));
    ShowFreshness();
}

void BoardDialog::ShowFreshness()
{
    rows_->GreyServing(outcomeStale_);
    newValues_->setEnabled(!outcomeStale_);
    // Does not test outcome_, so it may be called only while there is one; OnInputsChanged and
    // ShowOutcome both see to that.
    for (QPushButton* save : {save_, saveParts_, saveChanges_}) save->setEnabled(!consolidating_ && !outcomeStale_);
    ShowStatus();
}

// During a second run the line reads "Consolidating" with the earlier outcome's summary below it,
// since that outcome is still on show.
void BoardDialog::ShowStatus(const QString& lead)
{
    QStringList lines;
    if (!lead.isEmpty()) lines << lead;
    if (outcome_) lines << OutcomeText();
    if (lines.isEmpty())
        ShowBoardStatus();
    else
        status_->setText(lines.join(QLatin1Char('\n')));
}

QString BoardDialog::OutcomeText() const
{
    const Consolidation& consolidation = outcome_->consolidation;
    // The board that was solved, not board_, so the summary matches the allowances and Keep marks
    // the solver saw.
    const Board& board = outcome_->question.board;
    QString text = Text(BoardSummary(board, consolidation));
    if (outcomeStale_) text += QStringLiteral("; from earlier inputs");
    if (const std::string skipped = BoardSkippedRows(board); !skipped.empty())
        text += QLatin1Char('\n') + Text(skipped);
    return text;
}

// The result tells MayDropWork whether the work may go, so false covers both having nothing
// current to save and a save that did not happen; unsavedWork_ stays set in both cases.
bool BoardDialog::SaveAsCsv()
{
    if (!outcome_ || outcomeStale_) return false;
    const bool saved = SaveCsvAs(this, QStringLiteral("zorvik-board.csv"), csvFolder_, [this] {
        std::ostringstream csv;
        WriteBoardCsv({outcome_->question.board, outcome_->consolidation}, csv);
        return QByteArray::fromStdString(csv.str());
    });
    if (saved) unsavedWork_ = false;
    return saved;
}

void BoardDialog::SaveParts()
{
    if (!outcome_ || outcomeStale_) return;
    std::ostringstream parts;
    const Board& board = outcome_->question.board;
    // The text and the solved board have to come from the same file, as the new values are put
    // into that text. LoadBoard replaces the text and drops the outcome together, so they cannot
    // drift apart.
    WriteBoardParts(partsText_, board, ServingsByPosition(board, outcome_->consolidation), parts);
    // The proposed name keeps the file's own suffix: logger.txt becomes logger-consolidated.txt.
    SaveBoard(QStringLiteral("Save parts list"), NameBeside(boardPath_, QStringLiteral("-consolidated")),
              QStringLiteral("Parts lists (*.csv *.txt);;All files (*)"),
              QStringLiteral("Replace the parts list %1 with the consolidated one?"),
              QByteArray::fromStdString(parts.str()));
}

void BoardDialog::SaveChanges()
{
    if (!outcome_ || outcomeStale_) return;
    std::ostringstream changes;
    const Board& board = outcome_->question.board;
    WriteBoardChanges(board, ServingsByPosition(board, outcome_->consolidation), changes);
    SaveBoard(QStringLiteral("Save changes"),
              NameBeside(boardPath_, QStringLiteral("-changes"), QStringLiteral(".csv")),
              QStringLiteral("CSV files (*.csv);;All files (*)"),
              QStringLiteral("Replace the parts list %1 with the list of changes?"),
              QByteArray::fromStdString(changes.str()));
}

void BoardDialog::SaveBoard(const QString& title, const QString& fileName, const QString& filter,
                            const QString& question, const QByteArray& data)
{
    // The first save starts beside the parts list, later ones in the folder chosen last. This
    // folder is separate from csvFolder_, which belongs to Save as CSV.
    const QString folder = saveFolder_.isEmpty() ? QFileInfo(boardPath_).absolutePath() : saveFolder_;
    const QString start = QDir(folder).filePath(fileName);
    const QString saved = SaveBoardFile(this, {title, start, filter, boardPath_, question, data});
    // An empty path means that nothing was saved, so the folder and the unsaved mark stay as they
    // are.
    if (saved.isEmpty()) return;
    saveFolder_ = QFileInfo(saved).absolutePath();
    // Saving the parts list or just the changes counts as saving the work, so closing the window
    // afterwards asks nothing.
    unsavedWork_ = false;
}

// Defined here and not in the header, where SweepPanel is only declared; the same goes for the two
// methods below.
SweepPlot& BoardDialog::Plot() const
{
    return sweep_->Plot();
}

const QLabel& BoardDialog::PlotStatus() const
{
    return sweep_->Status();
}

bool BoardDialog::IsSweeping() const
{
    return sweep_->IsSweeping();
}

SweepQuestion BoardDialog::AskedSweep() const
{
    // An unusable time limit does not stop the sweep: it runs with the default 10 seconds instead.
    // A stock list that cannot be read does, as its error passes on to RefreshSweep.
    double seconds = kDefaultTimeLimit.toDouble();
    try {
        seconds = ReadTimeLimit();
    } catch (const BoardInputError&) {
        // the field is kept for correcting, and reported when the user consolidates
    }
    // Uses the board as read, so allowances and Keep marks edited in the table do not change the
    // sweep's question.
    return {board_, {ChosenCandidates(*candidates_, board_, stockLists_), networks_->isChecked(), seconds}};
}

void BoardDialog::RefreshSweep()
{
    // Inputs can change before a parts list is open, for instance while they are being restored,
    // and there is nothing to sweep then.
    if (!hasBoard_) return;
    try {
        sweep_->Ask(AskedSweep());
    } catch (const BoardInputError& error) {
        // Only an unreadable stock list gets here, since AskedSweep deals with a bad time limit
        // itself; the panel shows the reason in place of a result.
        sweep_->Refuse(Text(error.what()));
    }
}

void BoardDialog::ShowChosenAllowance()
{
    try {
        sweep_->Plot().SetChosenAllowance(ReadDefaultAllowance());
    } catch (const BoardInputError&) {
        // While the field holds no usable percentage the plot is told that no allowance is chosen,
        // rather than keeping the last good one.
        sweep_->Plot().SetChosenAllowance(std::nullopt);
    }
}

void BoardDialog::OnAllowanceChosen(double percent)
{
    defaultAllowance_->setText(Text(General9(percent)));
    // setText emits textChanged but not editingFinished, so without this call the rows would keep
    // the old default after a click on the plot.
    OnDefaultAllowanceEdited();
}

}  // namespace zorvik
