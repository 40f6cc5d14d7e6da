// The Series boxes' stock lists: showing one in a value tree, and what the window shows after
// the commands that import, rename and delete them (StockListCommands).
#include "app/mainwindow/CZorvikDlg.h"
#include "engine/values/BaseValueTable.h"

namespace zorvik {

bool CZorvikDlg::ShowStockList(int position, const QString& name)
{
    std::shared_ptr<const ValueTable> table = stockCommands_.Table(name);
    if (!table) return false;
    const std::vector<ValueGroup> groups = DecadeGroups(*table, AllIndices(*table));
    FillValueTree(position, std::move(table), groups);
    shownChoices_[static_cast<size_t>(position)] = name;
    ShowTiedPositions();
    return true;
}

void CZorvikDlg::OnImportStockList(int position)
{
    const QString name = stockCommands_.Import();
    if (name.isEmpty()) return;
    // Shown as read back from the store, so the user sees at once what the next start will load.
    ShowStockList(position, name);
    RefillSeriesCombos();
}

void CZorvikDlg::OnRenameStockList(int position)
{
    const auto renamed = stockCommands_.Rename(shownChoices_[static_cast<size_t>(position)]);
    if (!renamed) return;
    for (QString& shown : shownChoices_)
        if (shown == renamed->from) shown = renamed->to;
    RefillSeriesCombos();
}

void CZorvikDlg::OnDeleteStockList(int position)
{
    const QString name = stockCommands_.Delete(shownChoices_[static_cast<size_t>(position)]);
    if (name.isEmpty()) return;
    for (int other = 0; other < static_cast<int>(shownChoices_.size()); ++other)
        if (shownChoices_[static_cast<size_t>(other)] == name) ShowSeries(other, SeriesKind::E24);
    RefillSeriesCombos();
}

}  // namespace zorvik
