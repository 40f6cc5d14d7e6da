/*
 * Lets the user ask for networks of four resistors and runs the search away from the
 * user-interface thread. Calculate turns the inputs into one question, hands it to the worker and
 * greys the inputs; the answer comes back to OnCalculationDone, which keeps it in outcome_ and
 * fills the list from it. A selected row is looked up in outcome_ by its row number, so the list
 * and outcome_ have to change together. While calculating_ is set, a second start is refused, and
 * without it a cancel does nothing. SaveInputs and RestoreInputs carry the inputs between sessions
 * under the keys below.
 */
#include "app/four/FourResistorDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <sstream>
#include <stdexcept>
#include <string>

#include "app/dialogs/MsgBox.h"
#include "app/four/FourCalculation.h"
#include "app/four/FourNetworkDetails.h"
#include "app/four/FourResultList.h"
#include "app/four/FourValueChoice.h"
#include "app/four/ShapePicture.h"
#include "app/shared/ResultListActions.h"
#include "app/shared/WindowPlace.h"
#include "app/stock/StockListStore.h"
#include "controls/CColorListCtrl.h"
#include "controls/EtchedGroupBox.h"
#include "engine/networks/NetResult.h"
#include "engine/values/ValueReading.h"
#include "platform/DialogUnits.h"

namespace zorvik {

namespace {

const QString kTitle = QStringLiteral("Networks of four");
const QString kAllPositions = QStringLiteral("R1\u2013R4");
// The session's keys of the window's inputs.
const QString kRequiredKey = QStringLiteral("required");
const QString kOwnValuesKey = QStringLiteral("ownValuesEach");
const QString kShapesKey = QStringLiteral("shapes");
// Takes the row counted from 1, so row 0 is kept under the prefix r1, to which FourValueChoice
// adds its own endings, as in r1Values.
const QString kChoiceKey = QStringLiteral("r%1");
// A kept Required text longer than this is no text the user typed.
constexpr int kLongestRequiredText = 32;

// Each shape is one bit, the n-th being NetSeries4 shifted left by n, so that several shapes can
// be or-ed into one mask. The shift is done unsigned to keep it clear of signed overflow.
int32_t ShapeCode(int n)
{
    return static_cast<int32_t>(static_cast<uint32_t>(NetSeries4) << n);
}

}  // namespace

FourResistorDialog::FourResistorDialog(QWidget* parent, const ToolWindowContext& context)
    : QDialog(parent, Qt::Window)
    , stockLists_(context.stockLists)
{
    setWindowTitle(kTitle);
    // Set before the controls are made, as the width of the bound fields and the height of the
    // status line are measured from the font they have at that moment.
    setFont(DialogFont(kToolWindowPointSize));
    setSizeGripEnabled(true);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    auto* requiredBox = EtchedGroupBox::Holding(QStringLiteral("Required"), this);
    auto* requiredRow = new QHBoxLayout(requiredBox);
    requiredRow->addWidget(new QLabel(QStringLiteral("Required (\u03A9):"), requiredBox));
    required_ = new QLineEdit(requiredBox);
    required_->setPlaceholderText(QStringLiteral("e.g. 4k99"));
    requiredRow->addWidget(required_, 1);
    left->addWidget(requiredBox);

    auto* valuesBox = EtchedGroupBox::Holding(QStringLiteral("Values"), this);
    auto* valuesGrid = new QGridLayout(valuesBox);
    valuesGrid->addWidget(new QLabel(QStringLiteral("From"), valuesBox), 0, 2);
    valuesGrid->addWidget(new QLabel(QStringLiteral("To"), valuesBox), 0, 4);
    // Grid row 0 holds the From and To headings, so choice 0 goes to grid row 1 and choice 3 to
    // grid row 4, which leaves row 5 for the check box.
    for (size_t row = 0; row < choices_.size(); ++row) {
        const QString name = row == 0 ? kAllPositions : QStringLiteral("R%1").arg(row + 1);
        choices_[row] = std::make_unique<FourValueChoice>(name, *valuesGrid, static_cast<int>(row) + 1);
    }
    ownValues_ = new QCheckBox(QStringLiteral("Each position its own values"), valuesBox);
    valuesGrid->addWidget(ownValues_, 5, 0, 1, 5);
    valuesGrid->setColumnStretch(1, 1);
    left->addWidget(valuesBox);

    auto* shapesBox = EtchedGroupBox::Holding(QStringLiteral("Shapes"), this);
    auto* shapesGrid = new QGridLayout(shapesBox);
    // Starts out invalid, smaller than any drawing, and grows to the largest width and the largest
    // height, so that all the icons take equal room and the names beside them line up.
    QSize pictureSize;
    for (int n = 0; n < kShapes; ++n)
        pictureSize = pictureSize.expandedTo(ShapeDrawingSize(LayoutOfShape(ShapeCode(n))));
    for (int n = 0; n < kShapes; ++n) {
        auto* shape = new QCheckBox(QString::fromLatin1(NetTypeName(ShapeCode(n))), shapesBox);
        shape->setIcon(ShapeIcon(ShapeCode(n)));
        shape->setIconSize(pictureSize);
        shape->setChecked(true);
        // Two shapes a row: n = 5 lands in row 2, column 1.
        shapesGrid->addWidget(shape, n / 2, n % 2);
        shapes_[static_cast<size_t>(n)] = shape;
    }
    left->addWidget(shapesBox);

    run_ = new RunControls(*this, *left, QStringLiteral("Calculate"));
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    // Room for two lines from the start, so that a text that wraps does not push the controls
    // about.
    status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing());
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(status_);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* resultsBox = EtchedGroupBox::Holding(QStringLiteral("Networks"), this);
    auto* resultsLayout = new QVBoxLayout(resultsBox);
    results_ = new CColorListCtrl(resultsBox);
    results_->SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    results_->SetEmptyMessage(QStringLiteral("Enter the required value and press Calculate."), QColor(0, 0, 160));
    SetUpFourColumns(*results_);
    // The lambda dereferences outcome_ without a test, so it may run only once there is an
    // outcome; the condition given to UnavailableWhile below holds until then and during a run.
    resultActions_ = new ResultListActions(*results_, QStringLiteral("zorvik-four.csv"), [this] {
        std::ostringstream csv;
        WriteFourCsv(*outcome_, csv);
        return QByteArray::fromStdString(csv.str());
    });
    resultActions_->ShareCsvFolder(context.csvFolder);
    resultActions_->UnavailableWhile([this] { return calculating_ || !outcome_; });
    resultsLayout->addWidget(results_);
    right->addWidget(resultsBox, 1);
    auto* detailsBox = EtchedGroupBox::Holding(QStringLiteral("Selected network"), this);
    auto* detailsLayout = new QVBoxLayout(detailsBox);
    details_ = new FourNetworkDetails(detailsBox);
    detailsLayout->addWidget(details_);
    right->addWidget(detailsBox);
    columns->addLayout(right, 1);

    inputs_ = {requiredBox, valuesBox, shapesBox};
    // The signals are connected only at the end, so the first state of the rows and buttons is set
    // by direct calls, and no handler runs on a half-built window.
    ShowValueRows();
    ShowRunning(false);
    resize(1340, 660);
    ConnectReactions();
}

// Defined here because destroying the unique_ptr members needs the full FourValueChoice type,
// which the header only declares.
FourResistorDialog::~FourResistorDialog() = default;

void FourResistorDialog::ConnectReactions()
{
    connect(&run_->RunButton(), &QPushButton::clicked, this, &FourResistorDialog::OnCalculate);
    connect(&run_->CancelButton(), &QPushButton::clicked, this, &FourResistorDialog::OnCancel);
    connect(ownValues_, &QCheckBox::toggled, this, &FourResistorDialog::ShowValueRows);
    connect(results_, &CColorListCtrl::itemChanged, this,
            [this](int row, ItemStates newState) { OnResultsItemChanged(row, newState); });
    // The viewport, not the list itself, is watched, since its width is what the columns have to
    // fill; eventFilter gets its resize events.
    results_->viewport()->installEventFilter(this);
}

void FourResistorDialog::SetRequiredValue(const QString& text)
{
    required_->setText(text);
}

// Row 0 stays visible and only changes its name, which its error messages use too. The other rows
// are hidden with their contents kept, so ticking the box again brings them back as they were.
void FourResistorDialog::ShowValueRows()
{
    const bool own = ownValues_->isChecked();
    choices_[0]->SetName(own ? QStringLiteral("R1") : kAllPositions);
    for (size_t row = 1; row < choices_.size(); ++row) choices_[row]->SetVisible(own);
}

// Checks the Required text, then the shapes, then the values, and throws at the first that fails,
// so the user gets one message at a time.
FourQuestion FourResistorDialog::AskedQuestion() const
{
    FourQuestion question;
    const QString text = required_->text().trimmed();
    if (text.isEmpty() || !ReadRequiredField(text.toStdString(), question.required)) {
        throw FourInputError(QStringLiteral("Required: \u201c%1\u201d is no resistance; write it like %2")
                                 .arg(required_->text(), QString::fromLatin1(kValueExamples))
                                 .toStdString());
    }
    // Adds the bit of each ticked box to the mask; no bit at all is refused below, as there would
    // be nothing to search.
    for (int n = 0; n < kShapes; ++n)
        if (shapes_[static_cast<size_t>(n)]->isChecked()) question.shapes |= static_cast<uint32_t>(ShapeCode(n));
    if (question.shapes == 0) throw FourInputError("Shapes: tick at least one shape to search.");
    question.positions[0] = choices_[0]->Read(stockLists_);
    // With the box clear, row 0 is read once and its values are copied to the other three
    // positions. The hidden rows are not read, so a bad bound left in one of them raises no error.
    for (size_t position = 1; position < question.positions.size(); ++position)
        question.positions[position]
            = ownValues_->isChecked() ? choices_[position]->Read(stockLists_) : question.positions[0];
    return question;
}

void FourResistorDialog::OnCalculate()
{
    if (calculating_) return;
    FourQuestion question;
    // Nothing has been started or cleared yet, so after bad input the earlier results stay on
    // show.
    try {
        question = AskedQuestion();
    } catch (const FourInputError& error) {
        ShowMessageBox(this, QString::fromUtf8(error.what()), kTitle, QMessageBox::Critical);
        return;
    }
    // Set before the worker starts, so that the running state is in place when the callback comes
    // to clear it.
    ShowRunning(true);
    status_->setText(QStringLiteral("Calculating\u2026"));
    // The question moves into the task, which therefore reads no control from the worker thread.
    // The second function gets either an outcome or the text of a failure.
    worker_.Start(
        [question = std::move(question)](std::stop_token stop) {
            try {
                return CalculateFour(question, std::move(stop));
            } catch (const std::length_error& error) {
                // The caught text is only the end of a sentence; this puts the subject in front
                // and keeps the exception's type. Other exceptions leave the task unchanged.
                throw std::length_error(std::string("The values of R1 to R4 ") + error.what() + ".");
            }
        },
        [this](std::shared_ptr<const FourOutcome> outcome, const QString& failure) {
            OnCalculationDone(std::move(outcome), failure);
        });
}

// Leaves outcome_ and the list alone, so the results of the run before stay usable. It emits
// calculationFinished itself, as a dropped run does not reach OnCalculationDone.
void FourResistorDialog::OnCancel()
{
    if (!calculating_) return;
    worker_.Cancel();
    ShowRunning(false);
    status_->setText(QStringLiteral("Cancelled."));
    emit calculationFinished();
}

// The one place that changes calculating_, so that the flag, the inputs and the run controls
// agree. Disabling a group box disables everything inside it.
void FourResistorDialog::ShowRunning(bool running)
{
    calculating_ = running;
    for (QWidget* input : inputs_) input->setEnabled(!running);
    run_->ShowRunning(running);
}

void FourResistorDialog::OnCalculationDone(std::shared_ptr<const FourOutcome> outcome, const QString& failure)
{
    // Done first on both paths, so the window is out of its running state before a message box or
    // a listener of calculationFinished comes in.
    ShowRunning(false);
    if (!outcome) {
        // A stop reaches only a run the window has already dropped, so no outcome means a failure.
        status_->clear();
        ShowMessageBox(this, failure, kTitle, QMessageBox::Critical);
        emit calculationFinished();
        return;
    }
    // Replaced before the list is refilled, so that a row change reported meanwhile is looked up
    // in the new networks and not in the old.
    outcome_ = std::move(outcome);
    details_->Clear();
    // Takes the place of the constructor's hint: from here on an empty list means that a search
    // ran and found nothing.
    results_->SetEmptyMessage(QStringLiteral("No network: the positions' values give none."), QColor(160, 0, 0));
    FillFourList(*results_, *outcome_);
    status_->setText(QStringLiteral("%1 networks, closest first.").arg(results_->GetItemCount()));
    if (results_->GetItemCount() > 0) {
        results_->selectRow(0);
        // Shown by a direct call, since OnResultsItemChanged reacts to one exact state and the
        // first network should appear whatever selectRow reports.
        details_->ShowNetwork(*outcome_, outcome_->Networks()[0]);
    }
    emit calculationFinished();
}

void FourResistorDialog::OnResultsItemChanged(int row, ItemStates newState)
{
    // Only a row that is both selected and focused counts; a row losing either state, or having
    // just one, leaves the details as they are.
    if (newState != (ItemState::kSelected | ItemState::kFocused)) return;
    if (!outcome_ || row < 0 || row >= static_cast<int>(outcome_->Networks().size())) return;
    details_->ShowNetwork(*outcome_, outcome_->Networks()[static_cast<size_t>(row)]);
}

void FourResistorDialog::SaveInputs(QSettings& settings) const
{
    settings.setValue(kRequiredKey, required_->text());
    settings.setValue(kOwnValuesKey, ownValues_->isChecked());
    for (size_t row = 0; row < choices_.size(); ++row) choices_[row]->Save(settings, kChoiceKey.arg(row + 1));
    QStringList shapes;
    for (int n = 0; n < kShapes; ++n)
        if (shapes_[static_cast<size_t>(n)]->isChecked()) shapes << QString::number(ShapeCode(n));
    // Shapes are kept by code, as a comma-separated text. With none ticked the text is empty,
    // which RestoreInputs reads as all boxes clear, while a missing key leaves the boxes alone.
    settings.setValue(kShapesKey, shapes.join(QLatin1Char(',')));
    SaveWindowPlace(settings, *this);
}

void FourResistorDialog::RestoreInputs(const QSettings& settings)
{
    const QVariant required = settings.value(kRequiredKey);
    // A missing key gives an invalid value, which is no string, so the field keeps its text.
    if (required.typeId() == QMetaType::QString && required.toString().size() <= kLongestRequiredText)
        required_->setText(required.toString());
    // The present state is passed as the fallback. A change emits toggled, which shows or hides
    // rows 1 to 3.
    ownValues_->setChecked(KeptFlag(settings, kOwnValuesKey, ownValues_->isChecked()));
    // Has to come before the choices are restored: Restore can pick a stock list only if the combo
    // box already offers it.
    for (auto& choice : choices_) choice->OfferStockLists(stockLists_.Names());
    for (size_t row = 0; row < choices_.size(); ++row) choices_[row]->Restore(settings, kChoiceKey.arg(row + 1));
    if (const QVariant kept = settings.value(kShapesKey); kept.typeId() == QMetaType::QString) {
        const QStringList codes = kept.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int n = 0; n < kShapes; ++n)
            shapes_[static_cast<size_t>(n)]->setChecked(codes.contains(QString::number(ShapeCode(n))));
    }
    RestoreWindowPlace(settings, *this);
}

// A run under way is cancelled before the base class closes the window; otherwise OnCancel returns
// at once.
void FourResistorDialog::closeEvent(QCloseEvent* event)
{
    OnCancel();
    QDialog::closeEvent(event);
}

void FourResistorDialog::showEvent(QShowEvent* event)
{
    // Lists imported, renamed or deleted in the main window since.
    for (auto& choice : choices_) choice->OfferStockLists(stockLists_.Names());
    QDialog::showEvent(event);
}

// Only reacts to the resize and passes the event on, so the viewport still handles it as usual.
bool FourResistorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == results_->viewport() && event->type() == QEvent::Resize) StretchFourColumns(*results_);
    return QDialog::eventFilter(watched, event);
}

}  // namespace zorvik
