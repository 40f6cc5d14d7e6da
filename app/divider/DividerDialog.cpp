#include "app/divider/DividerDialog.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>
#include <sstream>

#include "app/divider/DividerCalculation.h"
#include "app/divider/DividerInputPanel.h"
#include "app/divider/DividerPlot.h"
#include "app/divider/DividerResultList.h"
#include "app/mainwindow/ResultExport.h"
#include "controls/CColorListCtrl.h"
#include "listing/DividerListing.h"
#include "platform/DialogUnits.h"
#include "platform/EtchedGroupBox.h"
#include "platform/MessageBox.h"

namespace zorvik {

namespace {

const QString kTitle = QStringLiteral("Dividers");
// The main window's dialog font size, so both windows read alike.
constexpr int kDialogPointSize = 8;

QString SignedPercent(double value)
{
    return QString::asprintf("%+.3g %%", value);
}

}  // namespace

DividerDialog::DividerDialog(QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    setWindowTitle(kTitle);
    setFont(DialogFont(kDialogPointSize));
    setSizeGripEnabled(true);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    inputs_ = new DividerInputPanel(this);
    left->addWidget(inputs_, 1);
    calculate_ = new QPushButton(QStringLiteral("Calculate"), this);
    calculate_->setDefault(true);
    left->addWidget(calculate_);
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
    results_->SetEmptyMessage(QStringLiteral("Enter the target and press Calculate."), QColor(0, 0, 160));
    results_->setContextMenuPolicy(Qt::CustomContextMenu);
    SetUpDividerColumns(*results_);
    // Wide enough for every column beside a vertical scroll bar: the figures are read side by side.
    results_->setMinimumWidth(results_->horizontalHeader()->length() + 2 * results_->frameWidth()
                              + results_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, results_));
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
}

DividerDialog::~DividerDialog()
{
    if (worker_.joinable()) worker_.join();
}

bool DividerDialog::HoldsResults() const
{
    return results_->GetItemCount() > 0;
}

void DividerDialog::SaveInputs(QSettings& settings) const
{
    inputs_->SaveState(settings);
}

void DividerDialog::RestoreInputs(const QSettings& settings)
{
    inputs_->RestoreState(settings);
}

void DividerDialog::ConnectReactions()
{
    connect(calculate_, &QPushButton::clicked, this, &DividerDialog::OnCalculate);
    connect(results_, &CColorListCtrl::itemChanged, this,
            [this](int row, unsigned newState) { OnResultsItemChanged(row, newState); });
    connect(results_, &QWidget::customContextMenuRequested, this, &DividerDialog::OnResultsContextMenu);
}

void DividerDialog::OnCalculate()
{
    if (calculating_) return;
    std::optional<DividerRequest> request;
    try {
        request.emplace(inputs_->ReadRequest());
    } catch (const DividerInputError& error) {
        ShowMessageBox(this, QString::fromUtf8(error.what()), kTitle, MessageBoxStyle::kIconError);
        return;
    }
    if (worker_.joinable()) worker_.join();
    calculating_ = true;
    calculate_->setEnabled(false);
    status_->setText(QStringLiteral("Calculating\u2026"));
    // The worker touches no widget: it hands its outcome to the window's thread by a queued call,
    // which Qt drops if the window is gone by then.
    const auto work = [this, request = *request] {
        std::shared_ptr<const DividerOutcome> outcome;
        QString failure;
        try {
            outcome = std::make_shared<const DividerOutcome>(
                CalculateDividers(request, static_cast<size_t>(kMostListedDividers)));
        } catch (const std::bad_alloc&) {
            failure
                = QStringLiteral("Not enough memory for these legs; choose a coarser series or one resistor a leg.");
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            this, [this, outcome, failure] { OnCalculationDone(outcome, failure); }, Qt::QueuedConnection);
    };
    try {
        worker_ = std::thread(work);
    } catch (const std::system_error& error) {
        OnCalculationDone(nullptr, QStringLiteral("Could not start the calculation: %1").arg(error.what()));
    }
}

void DividerDialog::OnCalculationDone(std::shared_ptr<const DividerOutcome> outcome, const QString& failure)
{
    if (worker_.joinable()) worker_.join();
    calculating_ = false;
    calculate_->setEnabled(true);
    if (!outcome) {
        status_->clear();
        ShowMessageBox(this, failure, kTitle, MessageBoxStyle::kIconError);
        emit calculationFinished();
        return;
    }
    outcome_ = std::move(outcome);
    plot_->Clear();
    worstCase_->clear();
    results_->SetEmptyMessage(QStringLiteral("No divider matches: the legs' values and the constraints give none."),
                              QColor(160, 0, 0));
    FillDividerList(*results_, *outcome_);
    status_->setText(
        QStringLiteral("%1 dividers, best first; yield of 10,000 random builds each.").arg(results_->GetItemCount()));
    if (results_->GetItemCount() > 0) {
        results_->selectRow(0);
        ShowSelected(0);
    }
    emit calculationFinished();
}

void DividerDialog::OnResultsItemChanged(int row, unsigned newState)
{
    if (newState != (ItemState::kSelected | ItemState::kFocused)) return;
    ShowSelected(row);
}

void DividerDialog::ShowSelected(int row)
{
    if (!outcome_ || row < 0 || row >= static_cast<int>(outcome_->rows.size())) return;
    const DividerRow& divider = outcome_->rows[static_cast<size_t>(row)];
    DividerPicture picture = PictureOf(*outcome_, static_cast<size_t>(row));
    const double target = picture.target;
    const OutputRange& worst = divider.figures.worstCase;
    worstCase_->setText(QStringLiteral("Top %1, bottom %2: %3 nominal (%4). Worst case %5 to %6 (%7 to %8).")
                            .arg(QString::fromStdString(divider.top), QString::fromStdString(divider.bottom),
                                 OutputText(divider.figures.output, picture.unit),
                                 SignedPercent(divider.figures.errorPercent), OutputText(worst.low, picture.unit),
                                 OutputText(worst.high, picture.unit), SignedPercent(100 * (worst.low / target - 1)),
                                 SignedPercent(100 * (worst.high / target - 1))));
    plot_->ShowDivider(std::move(picture));
}

void DividerDialog::OnResultsContextMenu(const QPoint& position)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy row"), this, &DividerDialog::OnCopyRow)
        ->setEnabled(results_->GetSelectedItem() >= 0);
    const bool hasRows = results_->GetItemCount() > 0;
    menu.addAction(QStringLiteral("Copy all rows"), this, &DividerDialog::OnCopyAllRows)->setEnabled(hasRows);
    menu.addAction(QStringLiteral("Save as CSV..."), this, &DividerDialog::OnSaveAsCsv)->setEnabled(hasRows);
    menu.exec(results_->viewport()->mapToGlobal(position));
}

void DividerDialog::OnCopyRow()
{
    const int row = results_->GetSelectedItem();
    if (row >= 0) QGuiApplication::clipboard()->setText(ResultRowText(*results_, row));
}

void DividerDialog::OnCopyAllRows()
{
    QGuiApplication::clipboard()->setText(ResultTableText(*results_));
}

void DividerDialog::OnSaveAsCsv()
{
    if (!outcome_) return;
    const QString path
        = QFileDialog::getSaveFileName(this, QStringLiteral("Save as CSV"), QStringLiteral("zorvik-dividers.csv"),
                                       QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    const DividerListing listing{outcome_->request.target, outcome_->rows, true};
    std::ostringstream csv;
    WriteDividerCsv(listing, csv);
    QString reason;
    if (!WriteWholeFile(path, QByteArray::fromStdString(csv.str()), reason))
        ShowMessageBox(this, QStringLiteral("Could not save %1: %2").arg(path, reason), QStringLiteral("Save as CSV"),
                       MessageBoxStyle::kIconError);
}

}  // namespace zorvik
