/*
 * Turns a failed read of a stock list into text for a message box. ReadStockTable runs the given
 * reader and builds the table in one try block, so a fault from either ends as null with `fault`
 * set; exceptions of other types pass through to the caller.
 */
#include "app/stock/StockListFault.h"

#include <QDir>

#include <stdexcept>

#include "engine/values/StockList.h"

namespace zorvik {

QString StockListFaultText(const QString& source, const StockListError& error)
{
    const QString where = error.Line() > 0 ? QStringLiteral(", line %1").arg(error.Line()) : QString();
    return QDir::toNativeSeparators(source) + where + QStringLiteral(": ") + QString::fromStdString(error.Reason());
}

std::shared_ptr<const ValueTable> ReadStockTable(const QString& source,
                                                 const std::function<std::vector<TableValue>()>& read,
                                                 std::vector<TableValue>& values, QString& fault, int* faultLine)
{
    if (faultLine) *faultLine = 0;
    try {
        // Filled before the table is made, so `values` can hold a full list even when the result
        // is null: go by the result.
        values = read();
        return ValueTable::Make(values);
    } catch (const StockListError& error) {
        fault = StockListFaultText(source, error);
        if (faultLine) *faultLine = error.Line();
    } catch (const std::invalid_argument&) {
        fault = QStringLiteral("%1 holds more than %2 different values, more than one calculation takes.")
                    .arg(QDir::toNativeSeparators(source))
                    .arg(ValueTable::kMaxSize);
    }
    return nullptr;
}

}  // namespace zorvik
