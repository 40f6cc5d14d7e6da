// Filling the value trees and the series selectors of the main dialog.
#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/SeriesChoices.h"
#include "engine/values/SeriesTables.h"

namespace zorvik {

namespace {
// For header "1 - 10 Ohm" and label L the path is "1 - 10 Ohm/L"; the part before the slash must
// match the text FillValueTree gave the header.
QString ValuePath(const QString& header, const ValueTable& table, int index)
{
    return header + QLatin1Char('/') + QString::fromStdString(table.Label(index));
}

// Ticks an item; one that is ticked already only passes its state on again.
void MakeChecked(CheckTreeCombo& tree, CheckTreeCombo::Item item)
{
    tree.SetCheck(item, tree.GetCheck(item) == Qt::Checked ? CheckAction::Refresh : CheckAction::Check);
}

// The box itself is as narrow as the design made it; its list opens wide enough for every name.
void WidenPopupToFit(QComboBox& selector)
{
    QAbstractItemView* popup = selector.view();
    const int scrollBar = popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup);
    // The list needs its widest row, a scroll bar and a frame on both sides, and is never narrower
    // than the box: a 180 pixel row with a 14 pixel bar and 1 pixel frames gives 196.
    popup->setMinimumWidth(
        std::max(selector.width(), popup->sizeHintForColumn(0) + scrollBar + 2 * popup->frameWidth()));
}
}  // namespace

// The item data tells the kinds of entry apart: a series carries its own number (24 for E24),
// every stock list carries kStockListChoice and is known by its text, and a command carries its
// negative code.
void CZorvikDlg::FillSeriesCombo(QComboBox& selector, const QStringList& stockLists, const QString& shown)
{
    selector.clear();
    for (SeriesKind series : kOfferedSeries) {
        const int number = static_cast<int>(series);
        selector.addItem(QString::number(number), number);
    }
    // Without stock lists this separator is left out, so that two never stand in a row; rename and
    // delete are left out below because they would have nothing to act on.
    if (!stockLists.isEmpty()) selector.insertSeparator(selector.count());
    for (const QString& name : stockLists) selector.addItem(name, kStockListChoice);
    selector.insertSeparator(selector.count());
    selector.addItem(StockListCommandText(kImportChoice), kImportChoice);
    if (!stockLists.isEmpty()) {
        selector.addItem(StockListCommandText(kRenameChoice), kRenameChoice);
        selector.addItem(StockListCommandText(kDeleteChoice), kDeleteChoice);
    }
    // findText gives -1 when `shown` is no longer offered, as after its list was deleted; max
    // turns that into 0, the first series.
    selector.setCurrentIndex(std::max(0, selector.findText(shown, Qt::MatchExactly)));
    WidenPopupToFit(selector);
}

void CZorvikDlg::RefillSeriesCombos()
{
    const QStringList names = stockLists_.Names();
    for (size_t position = 0; position < ui_.series.size(); ++position)
        FillSeriesCombo(*ui_.series[position], names, shownChoices_[position]);
    ShowTiedPositions();
}

void CZorvikDlg::ShowChoiceInTip(int position)
{
    QComboBox& selector = *ui_.series[static_cast<size_t>(position)];
    const int choice = selector.currentData().toInt();
    // Positive data is a series number, so 24 reads "Series E24". Anything else is described as a
    // stock list under the box's text, so a command must not be the current item here.
    const QString shown = choice > 0 ? QStringLiteral("Series E%1").arg(choice)
                                     : QStringLiteral("Stock list \u201c%1\u201d").arg(selector.currentText());
    selector.setToolTip(shown
                        + QStringLiteral("\nOpen the list for the other series and to import, rename or delete "
                                         "stock lists of your own."));
}

void CZorvikDlg::ShowSeries(int position, SeriesKind series)
{
    std::shared_ptr<const ValueTable> table = SeriesTable(series);
    // The groups are made before the next line gives the table away.
    const std::vector<ValueGroup> groups = DecadeGroups(*table, SeriesIndices(series));
    FillValueTree(position, std::move(table), groups);
    // Kept as the same text FillSeriesCombo gives the item, "24" for E24, so that
    // RefillSeriesCombos can find it again.
    shownChoices_[static_cast<size_t>(position)] = QString::number(static_cast<int>(series));
    // The tree's signals were blocked while it was filled, so the tied positions are brought up to
    // date here.
    ShowTiedPositions();
}

void CZorvikDlg::FillValueTree(int position, std::shared_ptr<const ValueTable> table,
                               const std::vector<ValueGroup>& groups)
{
    CheckTreeCombo& tree = ValueTree(position);
    // One change for the boxes that show R1's ticks, not one for each item (ShowTiedPositions).
    const QSignalBlocker quietWhileFilling(tree);
    tree.RemoveAllItems();
    for (const ValueGroup& group : groups) {
        const CheckTreeCombo::Item header = tree.AddItem(group.header);
        // Marks the item as a header; the items of values carry their table index instead.
        tree.SetItemData(header, kHeaderItemData);
        for (int index : group.indices) {
            const CheckTreeCombo::Item value = tree.AddItem(ValuePath(group.header, *table, index));
            tree.SetItemData(value, index);
            MakeChecked(tree, value);
        }
        MakeChecked(tree, header);
    }
    // Moved last, because the loop still reads labels from the table. It is kept because the
    // indices stored in the items mean nothing without it.
    treeTables_[static_cast<size_t>(position)] = std::move(table);
}

}  // namespace zorvik
