#include "app/four/FourResultList.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <array>

#include "app/four/FourCalculation.h"
#include "app/shared/ListColumns.h"
#include "controls/CColorListCtrl.h"
#include "engine/networks/NetResult.h"

namespace zorvik {

namespace {

struct ListColumn {
    const char* title;
    const char* widest;  // a typical longest cell, which sets the column's narrowest width
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLabel = Qt::AlignLeft | Qt::AlignVCenter;
const std::array<ListColumn, 9> kColumns{{
    {"#", "1000", kNumber},
    {"Value", "4990.000000000", kNumber},
    {"Delta", "-0.000000123", kNumber},
    {"R1", "4K99", kLabel},
    {"R2", "4K99", kLabel},
    {"R3", "4K99", kLabel},
    {"R4", "4K99", kLabel},
    {"Net", "((R1 || R2) + R3) || R4", kLabel},
    {"Tol %", "0.50", kNumber},
}};

const QColor kRankTextColor(0, 0, 0);
const QColor kRankBackgroundColor(250, 250, 250);

ListColumns<ListColumn> Columns()
{
    return {kColumns, QStringLiteral("M")};
}

}  // namespace

void SetUpFourColumns(CColorListCtrl& list)
{
    Columns().SetUp(list);
}

void StretchFourColumns(CColorListCtrl& list)
{
    Columns().Stretch(list);
}

void FillFourList(CColorListCtrl& list, const FourOutcome& outcome)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    const ValueTable& values = outcome.Values();
    const ResultSet& networks = outcome.Networks();
    for (int row = 0; row < static_cast<int>(networks.size()); ++row) {
        const NetResult& network = networks[static_cast<size_t>(row)];
        list.InsertItem(row, QString::number(row + 1));
        list.SetItemColors(row, 0, kRankTextColor, kRankBackgroundColor);
        list.SetItemText(row, 1, QString::asprintf("%.9f", network.value));
        list.SetItemText(row, 2, QString::asprintf("%.9f", network.delta));
        const std::array<int32_t, 4> resistors{network.r1, network.r2, network.r3, network.r4};
        for (int position = 0; position < 4; ++position)
            list.SetItemText(row, 3 + position, QString::fromStdString(values.Label(resistors[position])));
        list.SetItemText(row, 7, QString::fromLatin1(NetTypeName(network.type)));
        list.SetItemText(row, 8, QString::asprintf("%.2f", outcome.Tolerances().Net(network)));
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

}  // namespace zorvik
