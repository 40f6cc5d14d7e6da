/*
 * Shows one network of an outcome as a picture of its shape beside a grid of its resistors,
 * tolerances and net figures. The constructor creates the labels once and keeps them in members;
 * ShowNetwork and Clear then only replace their text and the picture's shape.
 */
#include "app/four/FourNetworkDetails.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "app/four/FourCalculation.h"
#include "app/four/ShapePicture.h"
#include "engine/networks/NetResult.h"

namespace zorvik {

namespace {

QLabel* NewFigure(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The tolerance is already in percent: 1.0 reads "1.00 %".
QString Percent(double tolerance)
{
    return QString::asprintf("%.2f %%", tolerance);
}

}  // namespace

FourNetworkDetails::FourNetworkDetails(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    picture_ = new ShapePicture(this);
    row->addWidget(picture_, 0, Qt::AlignTop);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tolerance"), this), 0, 2);
    for (size_t position = 0; position < resistors_.size(); ++position) {
        // Row 0 holds the heading, so position 0 goes on row 1 as R1.
        const int line = static_cast<int>(position) + 1;
        grid->addWidget(new QLabel(QStringLiteral("R%1:").arg(line), this), line, 0);
        resistors_[position] = NewFigure(this);
        grid->addWidget(resistors_[position], line, 1);
        tolerances_[position] = NewFigure(this);
        grid->addWidget(tolerances_[position], line, 2);
    }
    // Each title is paired with the address of a member pointer, so the loop below can store the
    // label it creates in that member.
    const std::array<std::pair<const char*, QLabel**>, 4> figures{{{"Net:", &net_},
                                                                   {"Value (\u03A9):", &value_},
                                                                   {"Error (\u03A9):", &error_},
                                                                   {"Net tolerance:", &netTolerance_}}};
    // These figures start beside the heading, on rows 0 to 3, while the resistors take rows 1 to
    // 4.
    int line = 0;
    for (const auto& [title, label] : figures) {
        grid->addWidget(new QLabel(QString::fromUtf8(title), this), line, 3);
        *label = NewFigure(this);
        grid->addWidget(*label, line++, 4);
    }
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("Tolerance  ")));
    grid->setColumnStretch(4, 1);
    row->addLayout(grid, 1);
}

void FourNetworkDetails::ShowNetwork(const FourOutcome& outcome, const NetResult& network)
{
    picture_->ShowShape(network.type);
    // Keep these in R1 to R4 order: the tolerance is looked up by position as well as by value
    // index.
    const std::array<int32_t, 4> indices{network.r1, network.r2, network.r3, network.r4};
    for (size_t position = 0; position < indices.size(); ++position) {
        resistors_[position]->setText(QString::fromStdString(outcome.Values().Label(indices[position])));
        tolerances_[position]->setText(Percent(outcome.Tolerances().Of(static_cast<int>(position), indices[position])));
    }
    net_->setText(QString::fromLatin1(NetTypeName(network.type)));
    value_->setText(QString::asprintf("%.9f", network.value));
    const double required = outcome.question.required;
    QString error = QString::asprintf("%.9f", network.delta);
    // A required value of zero would divide by zero, so it gets no percentage. With 100 required,
    // a delta of 0.5 reads "0.500000000 (+0.5 %)".
    if (required > 0) error += QString::asprintf(" (%+.4g %%)", 100 * network.delta / required);
    error_->setText(error);
    netTolerance_->setText(Percent(outcome.Tolerances().Net(network)));
}

void FourNetworkDetails::Clear()
{
    picture_->ShowShape(NetUnset);
    // The braces copy the arrays, but the copies hold the same label pointers, so the labels on
    // show are cleared.
    for (const auto& column : {resistors_, tolerances_})
        for (QLabel* label : column) label->clear();
    for (QLabel* label : {net_, value_, error_, netTolerance_}) label->clear();
}

}  // namespace zorvik
