#pragma once

#include <QString>

#include "app/shared/ToolWindowContext.h"
#include "app/stock/StockListStore.h"

namespace zorvik {

// What the main window hands a tool window, owned by a test: the stock lists of the test's
// configuration folder (as it is when this is made; see ConfigurationHome) and a CSV folder of
// its own.
class TestToolContext {
public:
    ToolWindowContext Context() { return {stockLists_, csvFolder_}; }

private:
    StockListStore stockLists_{StockListStore::DefaultDirectory()};
    QString csvFolder_;
};

}  // namespace zorvik
