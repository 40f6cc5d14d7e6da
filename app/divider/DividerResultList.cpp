#include "app/divider/DividerResultList.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/divider/DividerCalculation.h"
#include "app/shared/ListColumns.h"
#include "controls/CColorListCtrl.h"

namespace zorvik {

namespace {

// How a column shows a divider and what it sorts by.
struct ListColumn {
    const char* title;
    const char* widest;  // a typical longest cell, which sets the column's narrowest width
    Qt::Alignment alignment;
    double (*figure)(const DividerRow& row);  // nullptr for the legs' labels
};

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLabel = Qt::AlignLeft | Qt::AlignVCenter;

double YieldShareOf(const DividerRow& row)
{
    return row.yield ? row.yield->share : 0.0;
}

constexpr int kRankColumn = 0;
constexpr int kTopColumn = 1;
constexpr int kBottomColumn = 2;
const std::array<ListColumn, 14> kColumns{{
    {"#", "1000", kNumber, nullptr},
    {"Top", "100K || 100K", kLabel, nullptr},
    {"Bottom", "100K || 100K", kLabel, nullptr},
    {"Ratio", "0.2750000", kNumber, [](const DividerRow& row) { return row.figures.ratio; }},
    {"Vout", "3.300000", kNumber, [](const DividerRow& row) { return row.figures.output; }},
    {"Error %", "-0.00001234", kNumber, [](const DividerRow& row) { return std::abs(row.figures.errorPercent); }},
    {"Total \u03A9", "1050000", kNumber, [](const DividerRow& row) { return row.figures.total; }},
    {"Worst min", "3.300000", kNumber, [](const DividerRow& row) { return row.figures.worstCase.low; }},
    {"Worst max", "3.300000", kNumber, [](const DividerRow& row) { return row.figures.worstCase.high; }},
    {"Yield %", "100.00", kNumber, YieldShareOf},
    {"Yield 95 %", "99.95\u2013100.00", kNumber, [](const DividerRow& row) { return row.yield ? row.yield->low : 0; }},
    {"Current A", "0.0001234", kNumber, [](const DividerRow& row) { return row.figures.current; }},
    {"P top W", "0.0001234", kNumber, [](const DividerRow& row) { return row.figures.topPower; }},
    {"P bottom W", "0.0001234", kNumber, [](const DividerRow& row) { return row.figures.bottomPower; }},
}};

const QColor kRankBackgroundColor(250, 250, 250);

QString Figure(double value)
{
    return QString::number(value == 0 ? 0.0 : value, 'g', 7);
}

// Decimals of a percentage that `builds` builds tell apart: one build is 100 / builds percent.
int YieldDecimals(int builds)
{
    return std::clamp(static_cast<int>(std::floor(std::log10(std::max(builds, 1) / 100.0))), 0, 3);
}

ListColumns<ListColumn> Columns()
{
    return {kColumns, QStringLiteral("MM")};
}

}  // namespace

void SetUpDividerColumns(CColorListCtrl& list)
{
    Columns().SetUp(list);
    list.horizontalHeader()->setSectionsClickable(true);
}

void StretchDividerColumns(CColorListCtrl& list)
{
    Columns().Stretch(list);
}

void FillDividerList(CColorListCtrl& list, const DividerOutcome& outcome, const std::vector<size_t>& order)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    const bool hasVoltage = outcome.request.divider.target.HasVoltage();
    const auto& yieldRun = outcome.request.divider.yield;
    const int decimals = YieldDecimals(yieldRun ? yieldRun->settings.builds : 0);
    const auto percent = [&](double share) { return QString::number(100 * share, 'f', decimals); };
    const int count = std::min(static_cast<int>(order.size()), kDividersListedInWindow);
    for (int row = 0; row < count; ++row) {
        const size_t index = order[static_cast<size_t>(row)];
        const DividerRow& divider = outcome.rows[index];
        const DividerFigures& figures = divider.figures;
        const YieldShare yield = divider.yield.value_or(YieldShare{});
        list.InsertItem(row, QString::number(index + 1));
        list.SetItemColors(row, 0, QColor(), kRankBackgroundColor);
        list.SetItemText(row, 1, QString::fromStdString(divider.top));
        list.SetItemText(row, 2, QString::fromStdString(divider.bottom));
        list.SetItemText(row, 3, Figure(figures.ratio));
        list.SetItemText(row, 4, hasVoltage ? Figure(figures.output) : QString());
        list.SetItemText(row, 5, QString::number(figures.errorPercent == 0 ? 0.0 : figures.errorPercent, 'g', 4));
        list.SetItemText(row, 6, Figure(figures.total));
        list.SetItemText(row, 7, Figure(figures.worstCase.low));
        list.SetItemText(row, 8, Figure(figures.worstCase.high));
        list.SetItemText(row, 9, percent(yield.share));
        list.SetItemText(row, 10, QStringLiteral("%1\u2013%2").arg(percent(yield.low), percent(yield.high)));
        list.SetItemText(row, 11, hasVoltage ? Figure(figures.current) : QString());
        list.SetItemText(row, 12, hasVoltage ? Figure(figures.topPower) : QString());
        list.SetItemText(row, 13, hasVoltage ? Figure(figures.bottomPower) : QString());
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

void SortDividerOrder(const DividerOutcome& outcome, int column, bool ascending, std::vector<size_t>& order)
{
    if (column < 0 || column >= static_cast<int>(kColumns.size())) return;
    const ListColumn& sorted = kColumns[static_cast<size_t>(column)];
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const size_t first = ascending ? a : b;
        const size_t second = ascending ? b : a;
        const DividerRow& rowA = outcome.rows[first];
        const DividerRow& rowB = outcome.rows[second];
        switch (column) {
        case kRankColumn: return first < second;
        case kTopColumn: return rowA.top < rowB.top;
        case kBottomColumn: return rowA.bottom < rowB.bottom;
        default: break;
        }
        return sorted.figure(rowA) < sorted.figure(rowB);
    });
}

}  // namespace zorvik
