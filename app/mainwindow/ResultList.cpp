#include "ResultList.h"

#include <QStringList>
#include <QStyle>

#include <array>

#include "CColorListCtrl.h"
#include "StringTable.h"

namespace {
const QStringList kColumnTitles{
    QStringLiteral("#"),  QStringLiteral("Vaule"), QStringLiteral("Delta"), QStringLiteral("R1"),
    QStringLiteral("R2"), QStringLiteral("R3"),    QStringLiteral("Net"),
};
// Shares of the usable width in 64ths for every column but the last, which takes the rest.
constexpr std::array<int, 6> kColumnShares{4, 10, 10, 9, 9, 9};
const QColor kHeaderTextColor(0, 20, 250);
}  // namespace

void SetUpResultColumns(CColorListCtrl& list)
{
    // The usable width leaves room for the frame and a vertical scroll bar, so 1000 rows never
    // push the last column out of sight.
    const int usable = list.width() - 2 - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    int used = 0;
    for (size_t column = 0; column < kColumnShares.size(); ++column) {
        const int width = kColumnShares[column] * usable / 64;
        list.InsertColumn(static_cast<int>(column), kColumnTitles[static_cast<int>(column)], width, Qt::AlignCenter);
        used += width;
    }
    list.InsertColumn(6, kColumnTitles[6], usable - used - 2, Qt::AlignCenter);
    list.SetHeaderTextColor(-1, kHeaderTextColor);
}

void SetEmptyMessageFromString(CColorListCtrl& list, int stringId, const QColor& color)
{
    const QString text = LoadString(stringId);
    if (!text.isEmpty()) list.SetEmptyMessage(text, color);
}
