#include "app/divider/DividerResultList.h"

#include <QFontMetrics>

#include <array>

#include "app/divider/DividerCalculation.h"
#include "controls/CColorListCtrl.h"

namespace zorvik {

namespace {

struct ListColumn {
    const char* title;
    const char* widest;  // a typical longest cell, which sets the column's width
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLabel = Qt::AlignLeft | Qt::AlignVCenter;
const std::array<ListColumn, 10> kColumns{{
    {"#", "1000", kNumber},
    {"Top", "100K || 100K", kLabel},
    {"Bottom", "100K || 100K", kLabel},
    {"Ratio", "0.2750000", kNumber},
    {"Vout", "3.300000", kNumber},
    {"Error %", "-0.00001234", kNumber},
    {"Total \u03A9", "1050000", kNumber},
    {"Worst min", "3.300000", kNumber},
    {"Worst max", "3.300000", kNumber},
    {"Yield %", "100.00", kNumber},
}};

const QColor kHeaderTextColor(0, 20, 250);
const QColor kRankBackgroundColor(250, 250, 250);

QString Figure(double value)
{
    return QString::number(value == 0 ? 0.0 : value, 'g', 7);
}

}  // namespace

void SetUpDividerColumns(CColorListCtrl& list)
{
    const QFontMetrics metrics(list.font());
    const int padding = metrics.horizontalAdvance(QStringLiteral("MM"));
    for (size_t column = 0; column < kColumns.size(); ++column) {
        const ListColumn& shown = kColumns[column];
        const int width = std::max(metrics.horizontalAdvance(QString::fromUtf8(shown.widest)),
                                   metrics.horizontalAdvance(QString::fromUtf8(shown.title)))
            + padding;
        list.InsertColumn(static_cast<int>(column), QString::fromUtf8(shown.title), width, shown.alignment);
    }
    list.SetHeaderTextColor(-1, kHeaderTextColor);
}

void FillDividerList(CColorListCtrl& list, const DividerOutcome& outcome)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    const bool hasVoltage = outcome.request.divider.target.HasVoltage();
    const int count = std::min(static_cast<int>(outcome.rows.size()), kMostListedDividers);
    for (int row = 0; row < count; ++row) {
        const DividerRow& divider = outcome.rows[static_cast<size_t>(row)];
        const DividerFigures& figures = divider.figures;
        list.InsertItem(row, QString::number(row + 1));
        list.SetItemColors(row, 0, QColor(), kRankBackgroundColor);
        list.SetItemText(row, 1, QString::fromStdString(divider.top));
        list.SetItemText(row, 2, QString::fromStdString(divider.bottom));
        list.SetItemText(row, 3, Figure(figures.ratio));
        list.SetItemText(row, 4, hasVoltage ? Figure(figures.output) : QString());
        list.SetItemText(row, 5, QString::number(figures.errorPercent == 0 ? 0.0 : figures.errorPercent, 'g', 4));
        list.SetItemText(row, 6, Figure(figures.total));
        list.SetItemText(row, 7, Figure(figures.worstCase.low));
        list.SetItemText(row, 8, Figure(figures.worstCase.high));
        list.SetItemText(row, 9, QString::number(100 * (divider.yield ? divider.yield->share : 0.0), 'f', 2));
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

}  // namespace zorvik
