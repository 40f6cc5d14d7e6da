#include "ResultDetails.h"

#include <QString>

#include "BaseValueTable.h"
#include "Dialog.h"
#include "MainDialogControls.h"
#include "NetResult.h"
#include "NetTolerance.h"
#include "ValueText.h"

namespace {
int ResistorCount(int32_t type)
{
    switch (type) {
    case NetNearest: return 1;
    case NetParallel:
    case NetSeries: return 2;
    default: return 3;
    }
}

QString Label(const BaseValueTable& values, int32_t index)
{
    return QString::fromStdString(FormatResistance(values[index].value));
}

QString Percent(double tolerance) { return QString::asprintf("%2.2f%%", tolerance); }

const QString kNoResistor = QStringLiteral("0.00");
}  // namespace

void ShowResultDetails(Dialog& dialog, const NetResult& result, const BaseValueTable& values)
{
    using namespace MainControl;
    dialog.setControlText(kError, QString::asprintf("%.9f", result.delta));
    dialog.setControlText(kNetType, QString::fromLatin1(NetTypeName(result.type)));
    for (int id : {kDetailR1, kToleranceR1, kDetailR2, kToleranceR2}) dialog.enableControl(id, true);

    const int resistors = ResistorCount(result.type);
    dialog.setControlText(kDetailR1, Label(values, result.r1));
    dialog.setControlText(kDetailR2, resistors >= 2 ? Label(values, result.r2) : kNoResistor);
    dialog.enableControl(kDetailR2, resistors >= 2);
    dialog.setControlText(kDetailR3, resistors == 3 ? Label(values, result.r3) : kNoResistor);
    dialog.enableControl(kDetailR3, resistors == 3);

    const double tolerance = kResistorTolerance;
    dialog.setControlText(kNetTolerance, Percent(NetTolerance(result, values, tolerance, tolerance, tolerance)));
    dialog.setControlText(kToleranceR1, Percent(tolerance));
    dialog.setControlText(kToleranceR2, Percent(tolerance));
    // R3's tolerance counts only where there is an R3.
    dialog.setControlText(kToleranceR3, resistors == 3 ? Percent(tolerance) : QString());
    dialog.enableControl(kToleranceR3, resistors == 3);
}

void ClearResultDetails(Dialog& dialog)
{
    using namespace MainControl;
    for (int id : {kDetailR1, kDetailR2, kDetailR3, kToleranceR1, kToleranceR2, kToleranceR3, kError, kNetType,
                   kNetTolerance})
        dialog.setControlText(id, QString());
}
