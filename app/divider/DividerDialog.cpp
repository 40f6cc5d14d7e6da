/*
 * Builds the divider search window, starts each search on a worker thread and lists, sorts and
 * draws what it found. OnCalculate reads the inputs into a request and keeps their snapshot; the
 * worker gets its own copy of the request and hands back an immutable outcome, which
 * OnCalculationDone puts in place of the last one. From then on the list, the texts and the
 * picture all read that outcome, through order_, which maps list rows to its rows. Each later
 * change of the inputs is compared with the outcome's snapshot, and stale_ carries the answer to
 * the colours, the status and the copy and save actions.
 */
#include "app/divider/DividerDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <chrono>
#include <numeric>
#include <optional>
#include <sstream>

#include "app/dialogs/MsgBox.h"
#include "app/divider/DividerCalculation.h"
#include "app/divider/DividerInputPanel.h"
#include "app/divider/DividerPlot.h"
#include "app/divider/DividerResultList.h"
#include "app/shared/ResultListActions.h"
#include "app/shared/WindowPlace.h"
#include "controls/CColorListCtrl.h"
#include "controls/EtchedGroupBox.h"
#include "listing/DividerListing.h"
#include "listing/SiFigure.h"
#include "platform/DialogUnits.h"

namespace zorvik {

namespace {

const QString kTitle = QStringLiteral("Dividers");
// How often the progress bar follows the worker, and in how many steps.
constexpr std::chrono::milliseconds kProgressInterval{50};
// The worker's share done is scaled to this: 0.25 is stored as 250 of 1000 steps.
constexpr int kProgressSteps = 1000;

// Three significant digits and a sign in every case: 1.2345 gives "+1.23 %", -0.04567 gives
// "-0.0457 %" and 0 gives "+0 %".
QString SignedPercent(double value)
{
    return QString::asprintf("%+.3g %%", value);
}

QString SiText(double value, const char* unit)
{
    return QString::fromStdString(SiFigure(value, unit));
}

}  // namespace

DividerDialog::DividerDialog(QWidget* parent, const ToolWindowContext& context)
    : QDialog(parent, Qt::Window)
{
    setWindowTitle(kTitle);
    setFont(DialogFont(kToolWindowPointSize));
    setSizeGripEnabled(true);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    inputsColumn_ = left;
    // On a small screen the inputs scroll rather than push the window past it.
    auto* inputsArea = new QScrollArea(this);
    inputsArea_ = inputsArea;
    inputsArea->setFrameShape(QFrame::NoFrame);
    inputsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputsArea->setWidgetResizable(true);
    inputs_ = new DividerInputPanel(context.stockLists, inputsArea);
    inputsArea->setWidget(inputs_);
    // The horizontal scroll bar is off, so a narrower area would cut the inputs off. The vertical
    // bar's width is added because it takes its room from the panel when it appears: 300 for the
    // panel and 16 for the bar make 316.
    inputsArea->setMinimumWidth(inputs_->minimumSizeHint().width()
                                + inputsArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, inputsArea));
    left->addWidget(inputsArea, 1);
    run_ = new RunControls(*this, *left, QStringLiteral("Calculate"));
    run_->ShowSteps(kProgressSteps, kProgressInterval,
                    [this] { return workerProgress_.load(std::memory_order_relaxed); });
    ShowRunning(false);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    // Room for its two lines from the start, so the panel above does not jump when it fills.
    status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(status_);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* resultsBox = EtchedGroupBox::Holding(QStringLiteral("Results"), this);
    auto* resultsLayout = new QVBoxLayout(resultsBox);
    results_ = new CColorListCtrl(resultsBox);
    results_->SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    // Stands until the first run ends; OnCalculationDone then sets another message, so that an
    // empty list after a search does not read as one never made.
    results_->SetEmptyMessage(QStringLiteral("Enter the target and press Calculate."), QColor(0, 0, 160));
    SetUpDividerColumns(*results_);
    // The file holds every divider found, not only the listed ones.
    auto* resultActions = new ResultListActions(*results_, QStringLiteral("zorvik-dividers.csv"), [this] {
        // Rows are written in the outcome's own order, best first, however the list is sorted, as
        // sorting changes order_ and not the outcome.
        const DividerListing listing{outcome_->request.divider.target, outcome_->rows, true};
        std::ostringstream csv;
        WriteDividerCsv(listing, csv);
        return QByteArray::fromStdString(csv.str());
    });
    resultActions->ShareCsvFolder(context.csvFolder);
    resultActions->UnavailableWhile([this] { return stale_; });
    resultsLayout->addWidget(results_);
    right->addWidget(resultsBox, 1);

    auto* selectedBox = EtchedGroupBox::Holding(QStringLiteral("Selected divider"), this);
    auto* selectedLayout = new QVBoxLayout(selectedBox);
    worstCase_ = new QLabel(selectedBox);
    worstCase_->setWordWrap(true);
    worstCase_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    selectedLayout->addWidget(worstCase_);
    plot_ = new DividerPlot(selectedBox);
    selectedLayout->addWidget(plot_, 1);
    right->addWidget(selectedBox, 1);
    columns->addLayout(right, 1);

    ConnectReactions();
    const QScreen* screen = this->screen();
    // Width and height are limited separately, so a low but wide screen costs only height.
    resize(screen ? OpeningSize().boundedTo(screen->availableGeometry().size()) : OpeningSize());
}

QSize DividerDialog::OpeningSize() const
{
    // The scroll area asks for little height of its own: the inputs' column asks for the whole
    // panel's instead, so that every input shows without scrolling.
    const QMargins margins = layout()->contentsMargins();
    // Takes the scroll area's own hint out of the column and puts the panel's in. With a column of
    // 300, an area of 200, a panel of 500 and margins of 9 and 9 this gives 300 - 200 + 500 + 18 =
    // 618.
    const int inputsHeight = inputsColumn_->sizeHint().height() - inputsArea_->sizeHint().height()
        + inputs_->sizeHint().height() + margins.top() + margins.bottom();
    return {sizeHint().width(), std::max(sizeHint().height(), inputsHeight)};
}

DividerDialog::~DividerDialog() = default;

void DividerDialog::closeEvent(QCloseEvent* event)
{
    // Before the base class handles the event, so that no run goes on behind a closed window.
    // Without a run this does nothing, and the results stay.
    OnCancel();
    QDialog::closeEvent(event);
}

void DividerDialog::ShowRunning(bool running)
{
    calculating_ = running;
    run_->ShowRunning(running);
}

// Ends the run on the window's side at once, without waiting for OnCalculationDone, which a
// cancelled run does not reach. That is why the signal is emitted here too. outcome_ and stale_
// are left alone, so earlier results stay listed and the status describes them after "Cancelled."
void DividerDialog::OnCancel()
{
    if (!calculating_) return;
    worker_.Cancel();
    ShowRunning(false);
    ShowStatus(QStringLiteral("Cancelled."));
    emit calculationFinished();
}

bool DividerDialog::HoldsResults() const
{
    return results_->GetItemCount() > 0;
}

void DividerDialog::SaveInputs(QSettings& settings) const
{
    inputs_->SaveState(settings);
    SaveWindowPlace(settings, *this);
}

void DividerDialog::RestoreInputs(const QSettings& settings)
{
    inputs_->RestoreState(settings);
    RestoreWindowPlace(settings, *this);
}

void DividerDialog::ConnectReactions()
{
    connect(&run_->RunButton(), &QPushButton::clicked, this, &DividerDialog::OnCalculate);
    connect(&run_->CancelButton(), &QPushButton::clicked, this, &DividerDialog::OnCancel);
    connect(results_, &CColorListCtrl::itemChanged, this,
            [this](int row, ItemStates newState) { OnResultsItemChanged(row, newState); });
    connect(results_->horizontalHeader(), &QHeaderView::sectionClicked, this, &DividerDialog::OnSortBy);
    connect(inputs_, &DividerInputPanel::edited, this, &DividerDialog::OnInputsChanged);
    // The viewport rather than the list is watched, because its width also changes when a vertical
    // scroll bar comes or goes.
    results_->viewport()->installEventFilter(this);
}

void DividerDialog::OnCalculate()
{
    // runInputs_ and workerProgress_ serve one run at a time; a second start would overwrite them
    // under the first.
    if (calculating_) return;
    std::optional<DividerWindowRequest> request;
    try {
        // Throws before anything of the window has changed, so after the message the earlier
        // results are still there as they were.
        request.emplace(inputs_->ReadRequest());
    } catch (const DividerInputError& error) {
        ShowMessageBox(this, QString::fromUtf8(error.what()), kTitle, QMessageBox::Critical);
        return;
    }
    // Reset before the running state is shown, so the bar cannot start from where the last run
    // ended.
    workerProgress_ = 0;
    // Taken in the same event as the request, with no edit possible between them, so it describes
    // exactly what the worker searches for.
    runInputs_ = inputs_->Snapshot();
    ShowRunning(true);
    ShowStatus(QStringLiteral("Calculating\u2026"));
    // The request is captured by value, so the panel can be edited during the run. Through `this`
    // the worker may touch workerProgress_ only; everything else in the window belongs to the
    // user-interface thread.
    worker_.Start(
        [this, request = *request](std::stop_token stop) -> std::shared_ptr<const DividerOutcome> {
            const auto follow = [this](double done) {
                // Relaxed order is enough: the number only moves the bar, and no other data is
                // read on the strength of it.
                workerProgress_.store(static_cast<int>(done * kProgressSteps), std::memory_order_relaxed);
            };
            std::optional<DividerOutcome> found
                = CalculateDividers(request, static_cast<size_t>(kDividersListedInWindow), std::move(stop), follow);
            return found ? std::make_shared<const DividerOutcome>(std::move(*found)) : nullptr;
        },
        [this](std::shared_ptr<const DividerOutcome> outcome, const QString& failure) {
            OnCalculationDone(std::move(outcome), failure);
        });
}

void DividerDialog::OnCalculationDone(std::shared_ptr<const DividerOutcome> outcome, const QString& failure)
{
    // First, because ShowFreshness below chooses the status text by calculating_.
    ShowRunning(false);
    // A failed run leaves outcome_ and its snapshot as they were, so the status goes back to
    // describing the earlier results. The signal follows only once the message box is closed.
    if (!outcome) {
        ShowStatus();
        ShowMessageBox(this, failure, kTitle, QMessageBox::Critical);
        emit calculationFinished();
        return;
    }
    outcome_ = std::move(outcome);
    outcomeInputs_ = runInputs_;
    // The inputs may have changed while it ran.
    stale_ = inputs_->Snapshot() != outcomeInputs_;
    // Cleared even though a result is usually selected below: when the search finds nothing, the
    // last run's picture and text must not remain.
    plot_->Clear();
    worstCase_->clear();
    results_->SetEmptyMessage(QStringLiteral("No divider matches: the legs' values and the constraints give none."),
                              QColor(160, 0, 0));
    order_.resize(outcome_->rows.size());
    // Row n of the list is row n of the outcome, best first, until a title is clicked.
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Matches no column, so the first click on any title sorts ascending.
    sortColumn_ = -1;
    FillDividerList(*results_, *outcome_, order_, stale_);
    if (results_->GetItemCount() > 0) {
        results_->selectRow(0);
        // Called directly as well, since OnResultsItemChanged reacts to one exact combination of
        // states and the picture must not depend on the selection reporting it.
        ShowSelected(0);
    }
    ShowFreshness();
    emit calculationFinished();
}

void DividerDialog::OnInputsChanged()
{
    if (!outcome_) return;
    const bool stale = inputs_->Snapshot() != outcomeInputs_;
    // Most edits do not change the answer, and the list is recoloured only when it flips. Inputs
    // set back to those of the outcome make the results current again.
    if (stale == stale_) return;
    stale_ = stale;
    ShowFreshness();
}

void DividerDialog::ShowFreshness()
{
    GreyDividerList(*results_, stale_);
    plot_->SetGreyed(stale_);
    worstCase_->setEnabled(!stale_);
    // Inputs can be edited during a run, and the status must then go on saying that it calculates.
    ShowStatus(calculating_ ? QStringLiteral("Calculating\u2026") : QString());
}

void DividerDialog::ShowStatus(const QString& lead)
{
    QStringList lines;
    if (!lead.isEmpty()) lines << lead;
    if (outcome_ && stale_) {
        lines << QStringLiteral("%1 dividers from earlier inputs: Calculate lists them for the inputs as they are, "
                                "and only then can they be copied or saved.")
                     .arg(results_->GetItemCount());
    } else if (outcome_) {
        lines << QStringLiteral("%1 dividers, best first; yield of 10,000 random builds each, with its 95 % "
                                "interval. A click on a column's title sorts by it.")
                     .arg(results_->GetItemCount());
    }
    status_->setText(lines.join(QLatin1Char(' ')));
}

void DividerDialog::OnResultsItemChanged(int row, ItemStates newState)
{
    // Both states together mark the row the user has arrived at; a row losing the selection, or
    // one only focused, must not redraw the picture.
    if (newState != (ItemState::kSelected | ItemState::kFocused)) return;
    ShowSelected(row);
}

void DividerDialog::OnSortBy(int column)
{
    if (!outcome_ || order_.empty()) return;
    // The same title again reverses the order; another title starts ascending.
    sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
    sortColumn_ = column;
    SortDividerOrder(*outcome_, column, sortAscending_, order_);
    results_->horizontalHeader()->setSortIndicatorShown(true);
    results_->horizontalHeader()->setSortIndicator(column, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    FillDividerList(*results_, *outcome_, order_, stale_);
    // The first row may now be another divider, so selection and picture move to it together.
    results_->selectRow(0);
    ShowSelected(0);
}

bool DividerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == results_->viewport() && event->type() == QEvent::Resize) StretchDividerColumns(*results_);
    return QDialog::eventFilter(watched, event);
}

void DividerDialog::showEvent(QShowEvent* event)
{
    // Lists imported, renamed or deleted in the main window since: the results are greyed only
    // when a leg's list is gone or has been written again.
    inputs_->RefreshStockLists();
    OnInputsChanged();
    QDialog::showEvent(event);
}

void DividerDialog::ShowSelected(int row)
{
    if (!outcome_ || row < 0 || row >= static_cast<int>(order_.size())) return;
    // A list row is not an outcome row once sorted: with order_ {2, 0, 1}, row 0 shows rows[2].
    const size_t index = order_[static_cast<size_t>(row)];
    const DividerRow& divider = outcome_->rows[index];
    DividerPicture picture = PictureOf(*outcome_, index);
    const double target = picture.target;
    const OutputRange& worst = divider.figures.worstCase;
    // The limits are also given relative to the target: 4.9 against 5 is 100 * (0.98 - 1), shown
    // as "-2 %". The yield is left out when the row has none, and current and powers when the
    // target has no voltage.
    worstCase_->setText(QStringLiteral("Top %1, bottom %2, %3 in all: %4 nominal (%5). Worst case %6 to %7 (%8 to %9).")
                            .arg(QString::fromStdString(divider.top), QString::fromStdString(divider.bottom),
                                 SiText(divider.figures.total, "\u03A9"),
                                 OutputText(divider.figures.output, picture.unit),
                                 SignedPercent(divider.figures.errorPercent), OutputText(worst.low, picture.unit),
                                 OutputText(worst.high, picture.unit), SignedPercent(100 * (worst.low / target - 1)),
                                 SignedPercent(100 * (worst.high / target - 1)))
                        + (divider.yield ? QStringLiteral(" Yield %1 % (95 %: %2 to %3 %).")
                                               .arg(100 * divider.yield->share, 0, 'f', 2)
                                               .arg(100 * divider.yield->low, 0, 'f', 2)
                                               .arg(100 * divider.yield->high, 0, 'f', 2)
                                         : QString())
                        + (outcome_->request.divider.target.HasVoltage()
                               ? QStringLiteral(" Current %1; top %2, bottom %3.")
                                     .arg(SiText(divider.figures.current, "A"), SiText(divider.figures.topPower, "W"),
                                          SiText(divider.figures.bottomPower, "W"))
                               : QString()));
    // Moved from only here, after the texts above have used its unit.
    plot_->ShowDivider(std::move(picture));
}

}  // namespace zorvik
