#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "engine/values/ValueTable.h"

namespace zorvik {

class StockListError;

// Why the stock list at `source`, a file's path or the name of the field it was typed in, was
// refused, for a message box: "SOURCE, line N: REASON", the line left out when the fault is the
// whole text's.
[[nodiscard]] QString StockListFaultText(const QString& source, const StockListError& error);

// The values `read` gives (ReadStockListFile of a file, ReadStockListText of a field), in
// `values` and in a table of their own; null, with why in `fault` for a message box, `source`
// named as above, when the text does not read as a stock list or holds more different values than
// one calculation takes; then `faultLine`, when given, is the line at fault, 0 for the whole text.
[[nodiscard]] std::shared_ptr<const ValueTable> ReadStockTable(const QString& source,
                                                               const std::function<std::vector<TableValue>()>& read,
                                                               std::vector<TableValue>& values, QString& fault,
                                                               int* faultLine = nullptr);

}  // namespace zorvik
