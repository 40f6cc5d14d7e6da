#include "app/divider/DividerInputPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <string>

#include "app/stock/StockListFault.h"
#include "engine/SiQuantity.h"
#include "engine/StockList.h"
#include "engine/ValueReading.h"
#include "platform/EtchedGroupBox.h"

namespace zorvik {

namespace {

// The series a leg may draw from, in the order the selectors list them: the main window's three
// first, then the finer ones.
constexpr std::array<SeriesKind, 6> kLegSeries{SeriesKind::E24, SeriesKind::E12, SeriesKind::E6,
                                               SeriesKind::E48, SeriesKind::E96, SeriesKind::E192};
// Item data of a leg selector's stock lists; a series item carries its number.
constexpr int kStockListItem = -1;

// The field's text without surrounding blanks, as UTF-8 for the engine's readers.
std::string TextOf(const QLineEdit& field)
{
    return field.text().trimmed().toStdString();
}

QString Quoted(const QLineEdit& field)
{
    return QStringLiteral("\"%1\"").arg(field.text().trimmed());
}

[[noreturn]] void Refuse(const QString& field, const QString& why)
{
    throw DividerInputError(QStringLiteral("%1: %2").arg(field, why).toStdString());
}

// A voltage, current or percentage with an optional SI prefix; `field` names it in a refusal.
double ReadQuantity(const QLineEdit& edit, const QString& field, const QString& unit)
{
    const std::string text = TextOf(edit);
    if (text.empty()) Refuse(field, QStringLiteral("empty; enter a number of %1").arg(unit));
    double value = 0.0;
    if (!ReadSiQuantity(text, value) || !std::isfinite(value))
        Refuse(field,
               QStringLiteral("cannot read %1; write a number of %2 with an optional prefix (%3)")
                   .arg(Quoted(edit), unit, QString::fromUtf8(kQuantityExamples)));
    return value;
}

double ReadPositive(const QLineEdit& edit, const QString& field, const QString& unit)
{
    const double value = ReadQuantity(edit, field, unit);
    if (!(value > 0)) Refuse(field, QStringLiteral("%1 is not above 0 %2").arg(Quoted(edit), unit));
    return value;
}

double ReadPercent(const QLineEdit& edit, const QString& field, double lowest, double highest, bool lowestAllowed)
{
    const double value = ReadQuantity(edit, field, QStringLiteral("percent"));
    if (value < lowest || (value == lowest && !lowestAllowed) || value > highest)
        Refuse(field,
               QStringLiteral("%1 is not a percentage %2 %3 up to %4")
                   .arg(Quoted(edit), lowestAllowed ? QStringLiteral("from") : QStringLiteral("above"))
                   .arg(lowest)
                   .arg(highest));
    return value;
}

// An optional bound: empty leaves `bound` as it is.
void ReadOptionalBound(const QLineEdit& edit, const QString& field, bool resistance, double& bound)
{
    const std::string text = TextOf(edit);
    if (text.empty()) return;
    if (!resistance) {
        bound = ReadPositive(edit, field, QStringLiteral("amperes"));
        return;
    }
    const ResistanceTextFault fault = ReadValueText(text, LowercaseM::kRefused, bound);
    if (fault == ResistanceTextFault::kLowercaseM)
        Refuse(field,
               QStringLiteral("%1 holds a lowercase m: %2").arg(Quoted(edit), QString::fromUtf8(kLowercaseMAdvice)));
    if (fault != ResistanceTextFault::kNone)
        Refuse(field,
               QStringLiteral("cannot read %1; write it like a resistance (%2)")
                   .arg(Quoted(edit), QString::fromUtf8(kResistanceExamples)));
}

DividerTarget ReadTarget(DividerMode mode, const DividerInputControls& c)
{
    try {
        switch (mode) {
        case DividerMode::Ratio:
            return DividerTarget::FromRatio(
                ReadQuantity(*c.ratio, QStringLiteral("Ratio"), QStringLiteral("Vout/Vin")));
        case DividerMode::VinVout:
            return DividerTarget::FromVinVout(ReadPositive(*c.vin, QStringLiteral("Vin"), QStringLiteral("volts")),
                                              ReadPositive(*c.vout, QStringLiteral("Vout"), QStringLiteral("volts")));
        case DividerMode::Feedback: break;
        }
        return DividerTarget::FromFeedback(ReadPositive(*c.vref, QStringLiteral("Vref"), QStringLiteral("volts")),
                                           ReadPositive(*c.vout, QStringLiteral("Vout"), QStringLiteral("volts")));
    } catch (const DividerTargetError& error) {
        // Every value was read: what remains is a ratio outside 0 < k < 1.
        const QString field = mode == DividerMode::Ratio ? QStringLiteral("Ratio") : QStringLiteral("Vout");
        Refuse(field, QString::fromUtf8(error.what()));
    }
}

QLineEdit* NewField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000m")));
    return field;
}

}  // namespace

DividerInputPanel::DividerInputPanel(QWidget* parent)
    : QWidget(parent)
{
    DividerInputControls& c = controls_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* target = EtchedGroupBox::Holding(QStringLiteral("Target"), this);
    auto* targetGrid = new QGridLayout(target);
    c.ratioMode = new QRadioButton(QStringLiteral("Ratio"), target);
    c.vinVoutMode = new QRadioButton(QStringLiteral("Vin \u2192 Vout"), target);
    c.feedbackMode = new QRadioButton(QStringLiteral("Feedback Vref \u2192 Vout"), target);
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* mode : {c.ratioMode, c.vinVoutMode, c.feedbackMode}) modes->addButton(mode);
    c.vinVoutMode->setChecked(true);
    targetGrid->addWidget(c.ratioMode, 0, 0, 1, 2);
    targetGrid->addWidget(c.vinVoutMode, 1, 0, 1, 2);
    targetGrid->addWidget(c.feedbackMode, 2, 0, 1, 2);
    c.ratio = NewField(QStringLiteral("0.5"), target);
    c.vin = NewField(QStringLiteral("12"), target);
    c.vref = NewField(QStringLiteral("800m"), target);
    c.vout = NewField(QStringLiteral("3.3"), target);
    const std::array<std::pair<const char*, QLineEdit*>, 4> targetFields{
        {{"Ratio (Vout/Vin):", c.ratio}, {"Vin (V):", c.vin}, {"Vref (V):", c.vref}, {"Vout (V):", c.vout}}};
    int row = 3;
    for (const auto& [label, field] : targetFields) {
        targetGrid->addWidget(new QLabel(QString::fromUtf8(label), target), row, 0);
        targetGrid->addWidget(field, row++, 1);
    }
    column->addWidget(target);

    auto* legs = EtchedGroupBox::Holding(QStringLiteral("Legs"), this);
    auto* legGrid = new QGridLayout(legs);
    legGrid->addWidget(new QLabel(QStringLiteral("Series"), legs), 0, 1);
    const std::array<const char*, 2> legNames{"Top (Vin\u2013Vout)", "Bottom (Vout\u2013GND)"};
    for (size_t leg = 0; leg < 2; ++leg) {
        const int gridRow = static_cast<int>(leg) + 1;
        legGrid->addWidget(new QLabel(QString::fromUtf8(legNames[leg]), legs), gridRow, 0);
        c.series[leg] = new QComboBox(legs);
        for (SeriesKind series : kLegSeries)
            c.series[leg]->addItem(QStringLiteral("E%1").arg(static_cast<int>(series)), static_cast<int>(series));
        for (const QString& name : stockLists_.Names()) c.series[leg]->addItem(name, kStockListItem);
        legGrid->addWidget(c.series[leg], gridRow, 1);
        c.twoPerLeg[leg] = new QCheckBox(QStringLiteral("Two resistors"), legs);
        legGrid->addWidget(c.twoPerLeg[leg], gridRow, 2);
    }
    column->addWidget(legs);

    auto* bounds = EtchedGroupBox::Holding(QStringLiteral("Constraints (optional)"), this);
    auto* boundGrid = new QGridLayout(bounds);
    c.minTotal = NewField(QString(), bounds);
    c.maxTotal = NewField(QString(), bounds);
    c.minCurrent = NewField(QString(), bounds);
    c.maxCurrent = NewField(QString(), bounds);
    c.minTotal->setPlaceholderText(QStringLiteral("e.g. 10k"));
    c.maxTotal->setPlaceholderText(QStringLiteral("e.g. 100k"));
    c.minCurrent->setPlaceholderText(QStringLiteral("e.g. 100u"));
    c.maxCurrent->setPlaceholderText(QStringLiteral("e.g. 1m"));
    boundGrid->addWidget(new QLabel(QStringLiteral("Total (\u03A9):"), bounds), 0, 0);
    boundGrid->addWidget(c.minTotal, 0, 1);
    boundGrid->addWidget(new QLabel(QStringLiteral(".."), bounds), 0, 2);
    boundGrid->addWidget(c.maxTotal, 0, 3);
    boundGrid->addWidget(new QLabel(QStringLiteral("Current (A):"), bounds), 1, 0);
    boundGrid->addWidget(c.minCurrent, 1, 1);
    boundGrid->addWidget(new QLabel(QStringLiteral(".."), bounds), 1, 2);
    boundGrid->addWidget(c.maxCurrent, 1, 3);
    column->addWidget(bounds);

    auto* tolerances = EtchedGroupBox::Holding(QStringLiteral("Tolerances"), this);
    auto* toleranceGrid = new QGridLayout(tolerances);
    c.withinPercent = NewField(QStringLiteral("2"), tolerances);
    c.vrefTolerance = NewField(QStringLiteral("0"), tolerances);
    toleranceGrid->addWidget(new QLabel(QStringLiteral("Output limits \u00B1 %:"), tolerances), 0, 0);
    toleranceGrid->addWidget(c.withinPercent, 0, 1);
    toleranceGrid->addWidget(new QLabel(QStringLiteral("Vref tolerance %:"), tolerances), 1, 0);
    toleranceGrid->addWidget(c.vrefTolerance, 1, 1);
    column->addWidget(tolerances);
    column->addStretch(1);

    ConnectReactions();
    EnableFieldsOfMode();
}

void DividerInputPanel::ConnectReactions()
{
    for (QRadioButton* mode : {controls_.ratioMode, controls_.vinVoutMode, controls_.feedbackMode})
        connect(mode, &QRadioButton::toggled, this, &DividerInputPanel::EnableFieldsOfMode);
}

DividerMode DividerInputPanel::Mode() const
{
    if (controls_.ratioMode->isChecked()) return DividerMode::Ratio;
    if (controls_.feedbackMode->isChecked()) return DividerMode::Feedback;
    return DividerMode::VinVout;
}

void DividerInputPanel::EnableFieldsOfMode()
{
    const DividerMode mode = Mode();
    controls_.ratio->setEnabled(mode == DividerMode::Ratio);
    controls_.vin->setEnabled(mode == DividerMode::VinVout);
    controls_.vref->setEnabled(mode == DividerMode::Feedback);
    controls_.vout->setEnabled(mode != DividerMode::Ratio);
    // Without a voltage there is no current to bound.
    controls_.minCurrent->setEnabled(mode != DividerMode::Ratio);
    controls_.maxCurrent->setEnabled(mode != DividerMode::Ratio);
    controls_.vrefTolerance->setEnabled(mode == DividerMode::Feedback);
}

std::vector<TableValue> DividerInputPanel::ReadStockList(const QString& name, const char* leg) const
{
    try {
        return stockLists_.Values(name);
    } catch (const StockListError& error) {
        Refuse(QString::fromUtf8(leg),
               QStringLiteral("the stock list \u201c%1\u201d cannot be read (%2)")
                   .arg(name, StockListFaultText(stockLists_.PathOf(name), error)));
    }
}

DividerRequest DividerInputPanel::ReadRequest() const
{
    const DividerInputControls& c = controls_;
    const DividerMode mode = Mode();
    DividerRequest request{.target = ReadTarget(mode, c)};
    for (size_t leg = 0; leg < 2; ++leg) {
        LegChoice& choice = leg == 0 ? request.top : request.bottom;
        const int item = c.series[leg]->currentData().toInt();
        if (item == kStockListItem)
            choice.stock = ReadStockList(c.series[leg]->currentText(), leg == 0 ? "Top leg" : "Bottom leg");
        else
            choice.series = static_cast<SeriesKind>(item);
        choice.pairs = c.twoPerLeg[leg]->isChecked();
    }
    DividerLimits& limits = request.limits;
    ReadOptionalBound(*c.minTotal, QStringLiteral("Total min"), true, limits.minTotal);
    ReadOptionalBound(*c.maxTotal, QStringLiteral("Total max"), true, limits.maxTotal);
    if (limits.minTotal > limits.maxTotal) Refuse(QStringLiteral("Total"), QStringLiteral("min is above max"));
    if (mode != DividerMode::Ratio) {
        ReadOptionalBound(*c.minCurrent, QStringLiteral("Current min"), false, limits.minCurrent);
        ReadOptionalBound(*c.maxCurrent, QStringLiteral("Current max"), false, limits.maxCurrent);
        if (limits.minCurrent > limits.maxCurrent)
            Refuse(QStringLiteral("Current"), QStringLiteral("min is above max"));
    }
    request.withinPercent = ReadPercent(*c.withinPercent, QStringLiteral("Output limits"), 0.0, 100.0, false);
    if (mode == DividerMode::Feedback)
        request.referenceTolerance
            = ReadPercent(*c.vrefTolerance, QStringLiteral("Vref tolerance"), 0.0, kHighestTolerance, true);
    return request;
}

}  // namespace zorvik
