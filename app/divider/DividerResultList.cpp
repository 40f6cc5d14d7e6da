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
#include "listing/SiFigure.h"

namespace zorvik {

namespace {

// What a column's cells show, which decides how their figure is written.
enum class Cell {
    kRank,
    kTopLabel,
    kBottomLabel,
    kRatio,  // seven digits, which tell the dividers of a fine series apart
    kVout,  // volts with their prefix; empty where the target has no voltage
    kOutput,  // of the worst case: volts, or a ratio where the target has no voltage
    kError,
    kOhms,
    kYield,
    kYieldInterval,
    kAmperes,  // these two only where the target has a voltage
    kWatts,
};

// How a column shows a divider and what it sorts by.
struct ListColumn {
    const char* title;
    const char* widest;  // a typical longest cell, which sets the column's narrowest width
    Qt::Alignment alignment;
    Cell cell;
    double (*figure)(const DividerRow& row);  // nullptr for the rank and the legs' labels
};

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLabel = Qt::AlignLeft | Qt::AlignVCenter;

// A divider without a yield sorts as if its share were 0.
double YieldShareOf(const DividerRow& row)
{
    return row.yield ? row.yield->share : 0.0;
}

// The figures with a prefix are never longer than four digits, a point, a blank and two
// characters ("999.9 mV").
const std::array<ListColumn, 14> kColumns{{
    {"#", "1000", kNumber, Cell::kRank, nullptr},
    {"Top", "100K || 100K", kLabel, Cell::kTopLabel, nullptr},
    {"Bottom", "100K || 100K", kLabel, Cell::kBottomLabel, nullptr},
    {"Ratio", "0.2750000", kNumber, Cell::kRatio, [](const DividerRow& row) { return row.figures.ratio; }},
    {"Vout", "999.9 mV", kNumber, Cell::kVout, [](const DividerRow& row) { return row.figures.output; }},
    {"Error %", "-0.00001234", kNumber, Cell::kError,
     [](const DividerRow& row) { return std::abs(row.figures.errorPercent); }},
    {"Total", "999.9 k\u03A9", kNumber, Cell::kOhms, [](const DividerRow& row) { return row.figures.total; }},
    {"Worst min", "999.9 mV", kNumber, Cell::kOutput, [](const DividerRow& row) { return row.figures.worstCase.low; }},
    {"Worst max", "999.9 mV", kNumber, Cell::kOutput, [](const DividerRow& row) { return row.figures.worstCase.high; }},
    {"Yield %", "100.00", kNumber, Cell::kYield, YieldShareOf},
    {"Yield 95 %", "99.95\u2013100.00", kNumber, Cell::kYieldInterval,
     [](const DividerRow& row) { return row.yield ? row.yield->low : 0; }},
    {"Current", "999.9 \u00B5A", kNumber, Cell::kAmperes, [](const DividerRow& row) { return row.figures.current; }},
    {"P top", "999.9 \u00B5W", kNumber, Cell::kWatts, [](const DividerRow& row) { return row.figures.topPower; }},
    {"P bottom", "999.9 \u00B5W", kNumber, Cell::kWatts, [](const DividerRow& row) { return row.figures.bottomPower; }},
}};

const QColor kRankBackgroundColor(250, 250, 250);

QString Figure(double value)
{
    // A negative zero equals 0 and is replaced, so the cell never reads "-0".
    return QString::number(value == 0 ? 0.0 : value, 'g', 7);
}

QString WithPrefix(double value, const char* unit)
{
    return QString::fromStdString(SiFigure(value, unit));
}

// Decimals of a percentage that `builds` builds tell apart: one build is 100 / builds percent.
int YieldDecimals(int builds)
{
    // 10,000 builds give log10(100) = 2 decimals and 1,000 give 1. Fewer than 100 would give a
    // negative count, which is clamped to 0, and a million or more stop at 3. A count of 0 is
    // raised to 1 because log10 has no finite value there.
    return std::clamp(static_cast<int>(std::floor(std::log10(std::max(builds, 1) / 100.0))), 0, 3);
}

// How the cells of one listing are written: its outputs are volts or ratios, its yields have
// as many decimals as its builds tell apart.
class CellWriter {
public:
    explicit CellWriter(const DividerOutcome& outcome)
        : hasVoltage_(outcome.request.divider.target.HasVoltage())
        , decimals_(YieldDecimals(outcome.request.divider.yield ? outcome.request.divider.yield->settings.builds : 0))
    {
    }

    QString Text(const ListColumn& column, const DividerRow& row, size_t index) const
    {
        const YieldShare yield = row.yield.value_or(YieldShare{});
        switch (column.cell) {
        case Cell::kRank: return QString::number(index + 1);
        case Cell::kTopLabel: return QString::fromStdString(row.top);
        case Cell::kBottomLabel: return QString::fromStdString(row.bottom);
        case Cell::kRatio: return Figure(column.figure(row));
        case Cell::kVout: return hasVoltage_ ? WithPrefix(column.figure(row), "V") : QString();
        case Cell::kOutput:
            return hasVoltage_ ? WithPrefix(column.figure(row), "V")
                               : QString::fromStdString(SignificantFigure(column.figure(row)));
        case Cell::kError: return QString::fromStdString(SignificantFigure(row.figures.errorPercent));
        case Cell::kOhms: return WithPrefix(column.figure(row), "\u03A9");
        case Cell::kYield: return Percent(yield.share);
        case Cell::kYieldInterval: return QStringLiteral("%1\u2013%2").arg(Percent(yield.low), Percent(yield.high));
        case Cell::kAmperes: return hasVoltage_ ? WithPrefix(column.figure(row), "A") : QString();
        case Cell::kWatts: return hasVoltage_ ? WithPrefix(column.figure(row), "W") : QString();
        }
        return QString();
    }

private:
    QString Percent(double share) const { return QString::number(100 * share, 'f', decimals_); }

    bool hasVoltage_;
    int decimals_;
};

ListColumns<ListColumn> Columns()
{
    return {kColumns, QStringLiteral("MM")};
}

// The colours of a cell of `column`, greyed or not.
void ColourCell(CColorListCtrl& list, int row, int column, bool greyed)
{
    const QColor text = greyed ? list.palette().color(QPalette::Disabled, QPalette::Text) : QColor();
    list.SetItemColors(row, column, text, column == 0 ? kRankBackgroundColor : QColor());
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

void FillDividerList(CColorListCtrl& list, const DividerOutcome& outcome, const std::vector<size_t>& order, bool greyed)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    const CellWriter cells(outcome);
    const int count = std::min(static_cast<int>(order.size()), kDividersListedInWindow);
    for (int row = 0; row < count; ++row) {
        const size_t index = order[static_cast<size_t>(row)];
        const DividerRow& divider = outcome.rows[index];
        list.InsertItem(row, cells.Text(kColumns[0], divider, index));
        for (size_t column = 1; column < kColumns.size(); ++column)
            list.SetItemText(row, static_cast<int>(column), cells.Text(kColumns[column], divider, index));
        for (int column = 0; column < static_cast<int>(kColumns.size()); ++column)
            ColourCell(list, row, column, greyed);
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

void GreyDividerList(CColorListCtrl& list, bool greyed)
{
    list.SetRedraw(false);
    for (int row = 0; row < list.GetItemCount(); ++row)
        for (int column = 0; column < static_cast<int>(kColumns.size()); ++column)
            ColourCell(list, row, column, greyed);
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
        switch (sorted.cell) {
        case Cell::kRank: return first < second;
        case Cell::kTopLabel: return rowA.top < rowB.top;
        case Cell::kBottomLabel: return rowA.bottom < rowB.bottom;
        default: break;
        }
        return sorted.figure(rowA) < sorted.figure(rowB);
    });
}

}  // namespace zorvik
