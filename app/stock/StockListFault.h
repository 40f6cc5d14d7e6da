#pragma once

#include <QString>

namespace zorvik {

class StockListError;

// Why the stock list file at `path` was refused, for a message box: "FILE, line N: REASON", the
// line left out when the fault is the whole file's.
[[nodiscard]] QString StockListFaultText(const QString& path, const StockListError& error);

}  // namespace zorvik
