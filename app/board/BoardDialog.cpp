/*
 * Runs a window that loads a parts list into a table, solves for a smaller set of values on a
 * detached thread, and shows and saves the result. Loading fills board_, which stays as read; user
 * edits live in the table and are merged into a copy when a solve starts. The worker gets its own
 * copies and posts its outcome back through BoardHandoff, tagged with a run number that must still
 * equal run_ to count. outcome_ holds the result currently shown, while unsavedWork_ decides
 * whether the user is asked before it or the edits are dropped.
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
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/board/BoardCandidates.h"
#include "app/board/BoardRowTable.h"
#include "app/dialogs/MsgBox.h"
#include "app/mainwindow/MainSession.h"
#include "app/mainwindow/ResultExport.h"
#include "controls/EtchedGroupBox.h"
#include "engine/boards/BoardReader.h"
#include "engine/boards/Consolidation.h"
#include "engine/values/StockEntry.h"
#include "engine/values/ValueText.h"
#include "listing/BoardListing.h"
#include "platform/DialogUnits.h"

namespace zorvik {

// What one Consolidate found: the board as it was asked about (the user's allowances and Keep)
// and how it is built afterwards.
struct BoardOutcome {
    // The edited copy that was solved, not board_: the summary and the CSV need the allowances and
    // Keep marks that the consolidation answers.
    Board board;
    Consolidation consolidation;
};

// Where workers hand their outcome to the window while it exists. A worker is never joined (the
// solver may not answer a stop for minutes), so it may end after the window is gone; the mutex
// keeps the window from going while a worker posts to it.
struct BoardHandoff {
    // The window and each worker share ownership, so the mutex outlives whichever ends first. A
    // null window means that there is nobody left to post to.
    explicit BoardHandoff(BoardDialog* window)
        : window(window)
    {
    }
    std::mutex mutex;
    BoardDialog* window;
};

namespace {

const QString kTitle = QStringLiteral("Board");
// The main window's dialog font size, so the windows read alike.
constexpr int kDialogPointSize = 8;
// zorvik-calc consolidate's defaults, so that both answer alike.
constexpr double kDefaultAllowance = 1.0;
// Inclusive. The row table checks typed allowances against a limit of its own with the same value,
// so the two have to change together.
constexpr double kLargestAllowance = 50.0;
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
    // Room for about sixteen characters in the current font, twice the width of the sample text.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) * 2);
    return field;
}

// A kept number field's text; what is no text the user could have typed leaves the field as it is.
void RestoreNumberText(const QSettings& settings, const QString& key, QLineEdit& field)
{
    // A missing key gives an invalid variant, which fails the type check, so the field keeps its
    // default. The text is not checked as a number here; ReadDefaultAllowance and ReadTimeLimit
    // judge it when it is used.
    const QVariant text = settings.value(key);
    if (text.typeId() == QMetaType::QString && text.toString().size() <= kLongestNumberText)
        field.setText(text.toString());
}

// Why no candidate serves some rows, one line each.
QString UnservedText(const UnservableBoard& unservable, const Board& board)
{
    QString text = QStringLiteral("No candidate serves these positions within their allowance:");
    // Each unserved row is an index into board.rows, so `board` has to be the one that was given
    // to the solver.
    for (const UnservedRow& unserved : unservable.Rows())
        text += QLatin1Char('\n') + Text(UnservedRowText(board.rows[unserved.row], unserved));
    return text;
}

}  // namespace

// Builds the widgets first and connects them last, so that filling the boxes and setting defaults
// here triggers none of the window's reactions. The handoff is created with this window as its
// target, before a worker can exist.
BoardDialog::BoardDialog(QWidget* parent)
    : QDialog(parent, Qt::Window)
    , handoff_(std::make_shared<BoardHandoff>(this))
{
    setWindowTitle(kTitle);
    setFont(DialogFont(kDialogPointSize));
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
    // stockLists_ has a default member initializer, so it is ready before this body runs.
    OfferCandidateSets(*candidates_, stockLists_.Names());
    candidates->addRow(QStringLiteral("Values:"), candidates_);
    networks_ = new QCheckBox(QStringLiteral("Networks"), candidatesBox);
    networks_->setToolTip(QStringLiteral("Two values of the set in series or in parallel may serve a position"));
    candidates->addRow(networks_);
    timeLimit_ = NewNumberField(kDefaultTimeLimit, candidatesBox);
    candidates->addRow(QStringLiteral("Time limit (s):"), timeLimit_);
    left->addWidget(candidatesBox);

    auto* run = new QHBoxLayout;
    consolidate_ = new QPushButton(QStringLiteral("Consolidate"), this);
    consolidate_->setDefault(true);
    run->addWidget(consolidate_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    run->addWidget(cancel_);
    left->addLayout(run);
    busy_ = new QProgressBar(this);
    busy_->setRange(0, 0);  // the solver tells no progress
    busy_->setTextVisible(false);
    left->addWidget(busy_);
    status_ = new QLabel(QStringLiteral("Open a parts list (CSV) to begin."), this);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(status_);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* rowsBox = EtchedGroupBox::Holding(QStringLiteral("Positions"), this);
    auto* rowsLayout = new QVBoxLayout(rowsBox);
    rows_ = new BoardRowTable(rowsBox);
    rowsLayout->addWidget(rows_);
    right->addWidget(rowsBox, 1);
    auto* valuesBox = EtchedGroupBox::Holding(QStringLiteral("New values"), this);
    auto* valuesLayout = new QHBoxLayout(valuesBox);
    newValues_ = new QLabel(valuesBox);
    newValues_->setWordWrap(true);
    newValues_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    valuesLayout->addWidget(newValues_, 1);
    save_ = new QPushButton(QStringLiteral("Save as CSV..."), valuesBox);
    valuesLayout->addWidget(save_, 0, Qt::AlignBottom);
    right->addWidget(valuesBox);
    columns->addLayout(right, 1);

    // Disabling a group box disables the fields inside it, so these three entries cover all
    // inputs. The list must be filled before the ShowRunning call below, which walks it; Cancel
    // stays outside so that it can be used during a solve.
    inputs_ = {partsBox, candidatesBox, rows_};
    // Sets the idle state: the busy bar is hidden, and Cancel and Save are disabled, the latter
    // because there is no outcome yet.
    ShowRunning(false);
    resize(960, 640);
    ConnectReactions();
}

// Clearing the pointer under the mutex waits at most for a worker that is just posting, not for
// its solve. After that, workers find null and post nothing, and calls already queued are
// discarded by Qt with the window. Without the lock a worker could test the pointer and then post
// to a destroyed window.
BoardDialog::~BoardDialog()
{
    stop_.request_stop();
    const std::lock_guard lock(handoff_->mutex);
    handoff_->window = nullptr;
}

void BoardDialog::ConnectReactions()
{
    connect(open_, &QPushButton::clicked, this, &BoardDialog::OnOpen);
    connect(consolidate_, &QPushButton::clicked, this, &BoardDialog::OnConsolidate);
    connect(cancel_, &QPushButton::clicked, this, &BoardDialog::OnCancel);
    connect(save_, &QPushButton::clicked, this, &BoardDialog::SaveAsCsv);
    // editingFinished comes on Enter or loss of focus, so a half-typed number is not spread over
    // the rows.
    connect(defaultAllowance_, &QLineEdit::editingFinished, this, &BoardDialog::OnDefaultAllowanceEdited);
    connect(rows_, &BoardRowTable::rowsEdited, this, &BoardDialog::OnRowsEdited);
    // Another choice of candidates or networks asks another question.
    connect(candidates_, &QComboBox::currentIndexChanged, this, &BoardDialog::DropOutcome);
    connect(networks_, &QCheckBox::toggled, this, &BoardDialog::DropOutcome);
}

// The question comes first, so that answering Cancel leaves both the window and a running solve
// alone. The solve is stopped before the work is forgotten, because ForgetWork then replaces the
// "Cancelled." status with the board's own. After a successful save unsavedWork_ is false, so the
// rows and the outcome stay for the next opening.
void BoardDialog::reject()
{
    if (!MayDropWork()) return;
    OnCancel();
    if (unsavedWork_) ForgetWork();
    QDialog::reject();
}

bool BoardDialog::MayDropWork()
{
    if (!unsavedWork_) return true;
    // The question may be raised from outside this window, so a visible window is brought to the
    // front to show what it is about.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    // Only an outcome can be written as CSV. Edits without one can just be discarded or kept, so
    // the Save choice depends on this.
    const bool canSave = outcome_ != nullptr;
    const QString detail = canSave
        ? QStringLiteral("The consolidation and the rows it answers have not been saved as CSV.")
        : QStringLiteral("The allowances and Keep marks you changed are not consolidated yet, so they "
                         "cannot be saved as CSV.");
    switch (AskToSaveChanges(this, QStringLiteral("Discard the changes to the board?"), detail, kTitle, canSave)) {
    // A save that fails or is called off returns false, which keeps the work and stops whatever
    // wanted to drop it.
    case SaveChoice::kSave: return SaveAsCsv();
    case SaveChoice::kDiscard: return true;
    case SaveChoice::kCancel: break;
    }
    return false;
}

// Edits never reach board_, so showing it again is enough to undo them. ShowBoard reports no edits
// while it fills the table, and the unsaved mark is cleared at the end.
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

// Field texts are stored as they stand, even when they would not read as numbers. The candidate
// set is stored by its text, since an index would shift as stock lists come and go. Row edits and
// the outcome are not stored.
void BoardDialog::SaveInputs(QSettings& settings) const
{
    settings.setValue(kPartsListKey, boardPath_);
    settings.setValue(kDefaultAllowanceKey, defaultAllowance_->text());
    settings.setValue(kCandidatesKey, candidates_->currentText());
    settings.setValue(kNetworksKey, networks_->isChecked());
    settings.setValue(kTimeLimitKey, timeLimit_->text());
    SaveWindowPlace(settings, *this);
}

void BoardDialog::RestoreInputs(const QSettings& settings)
{
    RestoreNumberText(settings, kDefaultAllowanceKey, *defaultAllowance_);
    RestoreNumberText(settings, kTimeLimitKey, *timeLimit_);
    // -1 means that the set is no longer offered, and the current choice then stays.
    if (const int offered = candidates_->findText(settings.value(kCandidatesKey).toString(), Qt::MatchExactly);
        offered >= 0)
        candidates_->setCurrentIndex(offered);
    networks_->setChecked(KeptFlag(settings, kNetworksKey, networks_->isChecked()));
    RestoreWindowPlace(settings, *this);

    // Last, so that the rows without an allowance of their own show the default restored.
    const QVariant kept = settings.value(kPartsListKey);
    const QString path = kept.typeId() == QMetaType::QString ? kept.toString() : QString();
    if (path.isEmpty()) return;
    // Set before the file is checked, so that the Open dialog starts in this folder even when the
    // file itself is gone.
    openFolder_ = QFileInfo(path).absolutePath();
    if (!QFileInfo(path).isFile()) {
        status_->setText(
            QStringLiteral("The parts list opened last, %1, is no longer there.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Uses LoadBoard rather than OpenBoard, so that a failure ends in the status line instead of a
    // message box.
    if (const std::optional<QString> failure = LoadBoard(path))
        status_->setText(QStringLiteral("The parts list opened last, %1, could not be opened again: %2")
                             .arg(QDir::toNativeSeparators(path), *failure));
}

void BoardDialog::showEvent(QShowEvent* event)
{
    // Lists imported, renamed or deleted in the main window since.
    OfferCandidateSets(*candidates_, stockLists_.Names());
    QDialog::showEvent(event);
}

void BoardDialog::ShareCsvFolder(QString& folder)
{
    csvFolder_ = &folder;
}

void BoardDialog::OnOpen()
{
    if (!MayDropWork()) return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open parts list"), openFolder_,
                                                      QStringLiteral("Parts lists (*.csv *.txt);;All files (*)"));
    // Agreeing to discard has dropped nothing yet: backing out of the file dialog here, or picking
    // a file that does not read, leaves the current board, edits and outcome in place.
    if (path.isEmpty()) return;
    openFolder_ = QFileInfo(path).absolutePath();
    OpenBoard(path);
}

// Refuses during a solve, whose outcome would otherwise be shown against another board's rows. It
// does not ask about unsaved work; a caller that cares calls MayDropWork first, as OnOpen does.
bool BoardDialog::OpenBoard(const QString& path)
{
    if (consolidating_) return false;
    const std::optional<QString> failure = LoadBoard(path);
    if (failure) ShowMessageBox(this, *failure, kTitle, QMessageBox::Critical);
    return !failure;
}

// Everything that can be refused happens inside the try. An exception leaves before board_ is
// assigned, so the former board, its path, the table and the outcome stay consistent with each
// other. The members below change only once the new board has been read.
std::optional<QString> BoardDialog::LoadBoard(const QString& path)
{
    double allowance = kDefaultAllowance;
    try {
        // Read before the file, because the reader takes it as the default allowance; a bad field
        // therefore stops the load.
        allowance = ReadDefaultAllowance();
        board_ = ReadBoardFile(path.toStdString(), allowance);
    } catch (const BoardError& error) {
        return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), Text(error.what()));
    } catch (const BoardInputError& error) {
        return Text(error.what());
    }
    hasBoard_ = true;
    boardPath_ = QFileInfo(path).absoluteFilePath();
    fileName_->setText(QFileInfo(path).fileName());
    fileName_->setToolTip(QDir::toNativeSeparators(boardPath_));
    rows_->ShowBoard(board_, allowance);
    DropOutcome();
    ShowBoardStatus();
    unsavedWork_ = false;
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
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too. Both ends are allowed: 0 and 50 pass, 50.1 throws.
    if (!ReadPercentCell(text, percent) || !(percent >= 0.0 && percent <= kLargestAllowance)) {
        throw BoardInputError(
            QStringLiteral("Default allowance: \u201c%1\u201d is no percentage from 0 to 50 (1, 2.5%)")
                .arg(Text(text))
                .toStdString());
    }
    return percent;
}

// The whole text must be one number: "0,5" becomes "0.5" and gives 0.5, while "10s" leaves the
// read pointer before the end and throws. std::from_chars ignores the locale and takes just a
// point as decimal mark, hence the replacement.
double BoardDialog::ReadTimeLimit() const
{
    // A comma as decimal mark reads too, as the system may write one.
    const std::string text = timeLimit_->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    double seconds = 0.0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars also accepts "inf" and "nan". NaN fails the comparison with 0, infinity is caught
    // by isfinite, and zero and negative numbers are refused as well.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !(seconds > 0.0)
        || !std::isfinite(seconds)) {
        throw BoardInputError(QStringLiteral("Time limit: \u201c%1\u201d is no number of seconds above 0 (10, 0.5)")
                                  .arg(timeLimit_->text())
                                  .toStdString());
    }
    return seconds;
}

void BoardDialog::OnDefaultAllowanceEdited()
{
    try {
        rows_->ApplyDefaultAllowance(ReadDefaultAllowance());
    } catch (const BoardInputError&) {
        return;  // reported when the user consolidates, and the field kept for correcting
    }
}

// Edits count as unsaved work even before a first Consolidate. The status text changes only when
// an outcome was dropped, so a freshly loaded board keeps its counts on display.
void BoardDialog::OnRowsEdited()
{
    unsavedWork_ = true;
    if (!outcome_) return;
    DropOutcome();
    status_->setText(QStringLiteral("Rows changed since the last Consolidate."));
}

// Without an outcome the result columns and the new values are already blank, so callers may call
// this at any time. Table, label and Save button are cleared together with the outcome, since all
// of them present it.
void BoardDialog::DropOutcome()
{
    if (!outcome_) return;
    outcome_.reset();
    rows_->ClearServing();
    newValues_->clear();
    save_->setEnabled(false);
}

// Save is enabled from outcome_, so a caller that changes the outcome has to do so before calling
// this.
void BoardDialog::ShowRunning(bool running)
{
    consolidating_ = running;
    for (QWidget* input : inputs_) input->setEnabled(!running);
    consolidate_->setEnabled(!running);
    cancel_->setEnabled(running);
    busy_->setVisible(running);
    save_->setEnabled(!running && outcome_);
}

void BoardDialog::OnConsolidate()
{
    if (consolidating_) return;
    if (!hasBoard_) {
        ShowMessageBox(this, QStringLiteral("Open a parts list first."), kTitle, QMessageBox::Critical);
        return;
    }
    // All inputs are read before the old outcome is dropped, so a bad field or cell ends in a
    // message with the last result still shown.
    Board board;
    ConsolidationRequest request;
    try {
        // Must come before EditedBoard, which reads the allowances from the cells. A default that
        // does not read is reported here, where the edit handler ignored it.
        rows_->ApplyDefaultAllowance(ReadDefaultAllowance());
        board = rows_->EditedBoard(board_);
        request = {ChosenCandidates(*candidates_, board, stockLists_), networks_->isChecked(), ReadTimeLimit()};
    } catch (const BoardInputError& error) {
        ShowMessageBox(this, Text(error.what()), kTitle, QMessageBox::Critical);
        return;
    }
    DropOutcome();
    // A stop request cannot be taken back, so reusing the source of a cancelled run would stop
    // this one at once. An earlier worker still holds a token of the old source.
    stop_ = std::stop_source();
    ShowRunning(true);
    status_->setText(QStringLiteral("Consolidating\u2026"));
    // The worker touches no widget: it hands its outcome to the window's thread by a queued call,
    // which Qt drops if the window goes before it runs.
    const auto work = [handoff = handoff_, board = std::move(board), request = std::move(request),
                       stop = stop_.get_token(), run = ++run_] {
        // Runs on the worker thread with captured copies alone. `run` was taken when the closure
        // was made, so it still names this solve after run_ moves on.
        std::shared_ptr<const BoardOutcome> outcome;
        QString failure;
        // Failures become text here, because an exception that escapes a thread's function ends
        // the program. The specific types have to stand before std::exception, which would
        // otherwise take those derived from it.
        try {
            outcome = std::make_shared<const BoardOutcome>(BoardOutcome{board, Consolidate(board, request, stop)});
        } catch (const ConsolidationCancelled&) {
            // A stop is requested by OnCancel or the destructor, and both make sure that this text
            // is not shown: one advances run_, the other clears the window pointer.
            failure = QStringLiteral("Cancelled.");
        } catch (const UnservableBoard& unservable) {
            failure = UnservedText(unservable, board);
        } catch (const std::bad_alloc&) {
            failure = QStringLiteral("Not enough memory for this board; choose fewer candidates or no networks.");
        } catch (const std::exception& error) {
            failure = Text(error.what());  // the solver library cannot be used
        }
        // Held across both the test and the post, so that the window's destructor cannot finish
        // between them.
        const std::lock_guard lock(handoff->mutex);
        if (BoardDialog* window = handoff->window) {
            QMetaObject::invokeMethod(
                window, [window, run, outcome, failure] { window->OnConsolidationDone(run, outcome, failure); },
                Qt::QueuedConnection);
        }
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error& error) {
        // No worker exists to report back, so the window reports to itself. Passing the current
        // run_ makes the call count, and it also ends the running state set above.
        OnConsolidationDone(run_, nullptr, QStringLiteral("Could not start the solver: %1").arg(error.what()));
    }
}

// Frees the window at once while the worker may go on. If run 3 is cancelled, run_ becomes 4, the
// worker's late call with 3 is ignored, and the next Consolidate is run 5. Because that call is
// ignored, the finished signal has to be emitted here.
void BoardDialog::OnCancel()
{
    if (!consolidating_) return;
    stop_.request_stop();
    ++run_;  // what the worker still hands over belongs to no run
    ShowRunning(false);
    status_->setText(QStringLiteral("Cancelled."));
    emit consolidationFinished();
}

void BoardDialog::OnConsolidationDone(unsigned run, std::shared_ptr<const BoardOutcome> outcome, const QString& failure)
{
    if (run != run_) return;  // cancelled: the window has moved on
    // Stored before ShowRunning, which enables Save when there is an outcome. A null outcome means
    // failure, with the reason in `failure`.
    outcome_ = std::move(outcome);
    ShowRunning(false);
    if (!outcome_) {
        // Removes "Consolidating…" before the message box, which blocks until it is closed.
        status_->clear();
        ShowMessageBox(this, failure, kTitle, QMessageBox::Critical);
    } else {
        ShowOutcome();
        unsavedWork_ = true;
    }
    emit consolidationFinished();
}

// Takes the board from the outcome rather than board_, so that the summary counts with the
// allowances and Keep marks that were solved.
void BoardDialog::ShowOutcome()
{
    const Consolidation& consolidation = outcome_->consolidation;
    rows_->ShowServing(consolidation);
    QStringList labels;
    for (double value : consolidation.values) labels << Text(ResistanceLabel(value));
    newValues_->setText(labels.join(QLatin1Char(' ')));
    QString text = Text(BoardSummary(outcome_->board, consolidation));
    if (const std::string skipped = BoardSkippedRows(outcome_->board); !skipped.empty())
        text += QLatin1Char('\n') + Text(skipped);
    status_->setText(text);
}

bool BoardDialog::SaveAsCsv()
{
    // MayDropWork reads false as not saved and keeps the work.
    if (!outcome_) return false;
    const bool saved = SaveCsvAs(this, QStringLiteral("zorvik-board.csv"), *csvFolder_, [this] {
        std::ostringstream csv;
        // Writes the solved copy of the board, so the file's rows and results belong together.
        WriteBoardCsv({outcome_->board, outcome_->consolidation}, csv);
        return QByteArray::fromStdString(csv.str());
    });
    // A cancelled or failed save leaves the mark as it was, so the user is asked again later.
    if (saved) unsavedWork_ = false;
    return saved;
}

}  // namespace zorvik
