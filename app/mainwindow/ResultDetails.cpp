/*
 * Fills the labels of the details area from one calculated network and empties them again. The
 * shorter overload derives the tolerances from the value table and hands over to the longer one,
 * which does all the filling. There the net's type gives the number of resistors, and that number
 * decides which labels show data and which are greyed.
 */
#include "app/mainwindow/ResultDetails.h"

#include <QLabel>
#include <QString>

#include "engine/networks/NetResult.h"
#include "engine/networks/ResistorTolerances.h"
#include "engine/values/ValueTable.h"
#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

namespace {
// Types not named here count as three resistors, so a new type with fewer needs its own case.
int ResistorCount(int32_t type)
{
    switch (type) {
    case NetNearest: return 1;
    case NetParallel:
    case NetSeries: return 2;
    default: return 3;
    }
}

QString Label(const ValueTable& values, int32_t index)
{
    return QString::fromStdString(values.Label(index));
}

QString Percent(double tolerance)
{
    // The tolerance is already in percent and is not scaled: 5 gives "5.00%".
    return QString::asprintf("%2.2f%%", tolerance);
}

const QString kNoResistor = QStringLiteral("0.00");
}  // namespace

void ShowResultDetails(const MainDialogUi& ui, const NetResult& result, const ValueTable& values)
{
    ShowResultDetails(ui, result, values, ResistorTolerances(values));
}

void ShowResultDetails(const MainDialogUi& ui, const NetResult& result, const ValueTable& values,
                       const ResistorTolerances& tolerances)
{
    ui.error->setText(QString::asprintf("%.9f", result.delta));
    ui.netType->setText(QString::fromLatin1(NetTypeName(result.type)));
    // R3's two labels are missing here because both get their state below on each call; R2's value
    // label may be greyed again once the count is known.
    for (QLabel* label : {ui.resistors[0], ui.tolerances[0], ui.resistors[1], ui.tolerances[1]})
        label->setEnabled(true);

    const int resistors = ResistorCount(result.type);
    ui.resistors[0]->setText(Label(values, result.r1));
    // r2 is used as a table index only when the net has a second resistor; otherwise the label
    // shows 0.00 and is greyed.
    ui.resistors[1]->setText(resistors >= 2 ? Label(values, result.r2) : kNoResistor);
    ui.resistors[1]->setEnabled(resistors >= 2);
    ui.resistors[2]->setText(resistors == 3 ? Label(values, result.r3) : kNoResistor);
    ui.resistors[2]->setEnabled(resistors == 3);

    ui.netTolerance->setText(Percent(tolerances.Net(result)));
    ui.tolerances[0]->setText(Percent(tolerances.Of(0, result.r1)));
    // A one-resistor net (which only the engine makes) has always shown R1's tolerance for R2.
    ui.tolerances[1]->setText(Percent(resistors >= 2 ? tolerances.Of(1, result.r2) : tolerances.Of(0, result.r1)));
    // R3's tolerance counts only where there is an R3.
    ui.tolerances[2]->setText(resistors == 3 ? Percent(tolerances.Of(2, result.r3)) : QString());
    ui.tolerances[2]->setEnabled(resistors == 3);
}

void ClearResultDetails(const MainDialogUi& ui)
{
    // The braces copy the two rows, but the copies hold the same label pointers, so the dialog's
    // own labels are cleared.
    for (const auto& row : {ui.resistors, ui.tolerances})
        for (QLabel* label : row) label->clear();
    for (QLabel* label : {ui.error, ui.netType, ui.netTolerance}) label->clear();
}

}  // namespace zorvik
