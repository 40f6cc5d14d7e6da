#include "app/mainwindow/ResultList.h"

#include <QStyle>

#include <array>
#include <string>
#include <vector>

#include "controls/CColorListCtrl.h"
#include "listing/NetworkListing.h"
#include "resources/dialogs/StringTable.h"

namespace zorvik {

namespace {
// Shares of the usable width in 64ths for every column but the last, which takes the rest.
constexpr std::array<int, 6> kColumnShares{4, 10, 10, 9, 9, 9};
const QColor kHeaderTextColor(0, 20, 250);
const QColor kRankTextColor(0, 0, 0);
const QColor kRankBackgroundColor(250, 250, 250);
}  // namespace

namespace {
// The width of each column: shares in 64ths of the usable width, the last column the rest. The
// usable width leaves room for the frame and a vertical scroll bar, so 1000 rows never push the
// last column out of sight.
std::array<int, 7> ColumnWidths(const CColorListCtrl& list)
{
    const int usable = list.width() - 2 - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    std::array<int, 7> widths{};
    int used = 0;
    for (size_t column = 0; column < kColumnShares.size(); ++column) {
        widths[column] = kColumnShares[column] * usable / 64;
        used += widths[column];
    }
    widths[6] = usable - used - 2;
    return widths;
}
}  // namespace

void SetUpResultColumns(CColorListCtrl& list)
{
    const std::array<int, 7> widths = ColumnWidths(list);
    const std::vector<std::string> titles = NetworkTitles(false);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        list.InsertColumn(column, QString::fromStdString(titles[static_cast<size_t>(column)]),
                          widths[static_cast<size_t>(column)], Qt::AlignCenter);
    }
    list.SetHeaderTextColor(-1, kHeaderTextColor);
}

void FitResultColumns(CColorListCtrl& list)
{
    const std::array<int, 7> widths = ColumnWidths(list);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        list.setColumnWidth(column, widths[static_cast<size_t>(column)]);
}

void FillResultList(CColorListCtrl& list, const ResultSet& results, const ValueTable& values,
                    const ResistorTolerances& tolerances)
{
    const ResistorLabels labels(values);
    const ResultListing listing{results, labels, tolerances, 0.0, 0, ListedCount(results, kMaxListedResults)};
    list.SetRedraw(false);
    list.DeleteAllItems();
    for (size_t n = 0; n < listing.count; ++n) {
        const std::vector<std::string> cells = NetworkRowCells(listing, n);
        const int row = static_cast<int>(n);
        list.InsertItem(row, QString::fromStdString(cells.front()));
        for (size_t column = 1; column < cells.size(); ++column)
            list.SetItemText(row, static_cast<int>(column), QString::fromStdString(cells[column]));
        list.SetItemColors(row, 0, kRankTextColor, kRankBackgroundColor);
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

void SetEmptyMessageFromString(CColorListCtrl& list, int stringId, const QColor& color)
{
    const QString text = LoadString(stringId);
    if (!text.isEmpty()) list.SetEmptyMessage(text, color);
}

}  // namespace zorvik
