#include "app/mainwindow/ResultList.h"

#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <array>

#include "controls/CColorListCtrl.h"
#include "engine/networks/NetResult.h"
#include "engine/networks/ResultSet.h"
#include "engine/values/ValueTable.h"
#include "resources/dialogs/StringTable.h"

namespace zorvik {

namespace {
const QStringList kColumnTitles{
    QStringLiteral("#"),  QStringLiteral("Value"), QStringLiteral("Delta"), QStringLiteral("R1"),
    QStringLiteral("R2"), QStringLiteral("R3"),    QStringLiteral("Net"),
};
// Shares of the usable width in 64ths for every column but the last, which takes the rest.
constexpr std::array<int, 6> kColumnShares{4, 10, 10, 9, 9, 9};
const QColor kHeaderTextColor(0, 20, 250);
const QColor kRankTextColor(0, 0, 0);
const QColor kRankBackgroundColor(250, 250, 250);

// The label of a resistor position; the empty text where the position is unused (-1).
QString ResistorText(const ValueTable& values, int32_t index)
{
    return index < 0 ? QString() : QString::fromStdString(values.Label(index));
}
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
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        list.InsertColumn(column, kColumnTitles[column], widths[static_cast<size_t>(column)], Qt::AlignCenter);
    list.SetHeaderTextColor(-1, kHeaderTextColor);
}

void FitResultColumns(CColorListCtrl& list)
{
    const std::array<int, 7> widths = ColumnWidths(list);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        list.setColumnWidth(column, widths[static_cast<size_t>(column)]);
}

void FillResultList(CColorListCtrl& list, const ResultSet& results, const ValueTable& values)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    const int count = static_cast<int>(std::min(results.size(), kMaxListedResults));
    for (int row = 0; row < count; ++row) {
        const NetResult& result = results[static_cast<size_t>(row)];
        list.InsertItem(row, QString::asprintf("%d", row + 1));
        list.SetItemText(row, 1, QString::asprintf("%.9f", result.value));
        list.SetItemColors(row, 0, kRankTextColor, kRankBackgroundColor);
        list.SetItemText(row, 2, QString::asprintf("%2.9f", result.delta));
        list.SetItemText(row, 3, ResistorText(values, result.r1));
        list.SetItemText(row, 4, ResistorText(values, result.r2));
        list.SetItemText(row, 5, ResistorText(values, result.r3));
        list.SetItemText(row, 6, QString::fromLatin1(NetTypeName(result.type)));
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
