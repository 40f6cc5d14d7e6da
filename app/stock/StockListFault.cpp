/*
 * Words the refusal of a stock list file; a line number of 0 or below means the whole file, so the
 * reason then follows the path directly.
 */
#include "app/stock/StockListFault.h"

#include <QDir>

#include "engine/values/StockList.h"

namespace zorvik {

QString StockListFaultText(const QString& path, const StockListError& error)
{
    const QString where = error.Line() > 0 ? QStringLiteral(", line %1").arg(error.Line()) : QString();
    return QDir::toNativeSeparators(path) + where + QStringLiteral(": ") + QString::fromStdString(error.Reason());
}

}  // namespace zorvik
