/*
 * Manages the three resistor positions, each joining a Series box, a tree of tickable values and
 * the value table behind that tree. Value items carry indices into the table, and the methods that
 * read ticks turn these back into ohms and tolerances, so tree and table must be replaced
 * together, as FillValueTree does. The table is null until a position is first filled, so its
 * ticks must not be collected with CheckedValues before that. A position's own choice is held in
 * shownChoice, apart from its box, because a tied box displays R1's choice; ShowTies brings the
 * boxes back in line.
 */
#include "app/mainwindow/ResistorPositions.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

#include "app/mainwindow/SeriesChoices.h"
#include "controls/CheckTreeCombo.h"
#include "engine/values/SeriesTables.h"
#include "resources/dialogs/DialogTemplates.h"

namespace zorvik {

namespace {
// Item data of a value tree's decade headers; a value item carries its table index.
constexpr int kHeaderItemData = -1;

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
// The width is measured from the names: the style draws the list's items as menu items, and the
// size hint of such an item leaves its text out (120 pixels for "24" and for a long name alike).
void WidenPopupToFit(QComboBox& selector)
{
    QAbstractItemView* popup = selector.view();
    // The popup may not have been shown yet; polishing it first gives it the style's font before
    // the names are measured.
    popup->ensurePolished();
    const QFontMetrics metrics = popup->fontMetrics();
    QStyleOptionMenuItem widest;
    widest.initFrom(popup);
    widest.menuItemType = QStyleOptionMenuItem::Normal;
    widest.font = popup->font();
    int textWidth = 0;
    for (int row = 0; row < selector.count(); ++row) {
        const int width = metrics.horizontalAdvance(selector.itemText(row));
        if (width > textWidth) {
            textWidth = width;
            widest.text = selector.itemText(row);
        }
    }
    QStyle* style = popup->style();
    const int itemWidth
        = style->sizeFromContents(QStyle::CT_MenuItem, &widest, QSize(textWidth, metrics.height()), &selector).width();
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup);
    // Room for the scroll bar is added even if none appears. With an item width of 180, a scroll
    // bar of 16 and a frame of 1 the list gets 180 + 16 + 2 = 198 pixels, unless the box itself is
    // wider.
    popup->setMinimumWidth(std::max(selector.width(), itemWidth + scrollBar + 2 * popup->frameWidth()));
}

void FillSeriesBox(QComboBox& selector, const QStringList& stockLists, const QString& shown)
{
    selector.clear();
    for (SeriesKind series : kOfferedSeries) {
        const int number = static_cast<int>(series);
        selector.addItem(QString::number(number), number);
    }
    // Added only when stock lists follow, since otherwise the separator before the commands would
    // come directly after this one.
    if (!stockLists.isEmpty()) selector.insertSeparator(selector.count());
    // All stock lists carry the same item data, so which one was picked can be told only from the
    // item's text. A series carries its own positive number instead.
    for (const QString& name : stockLists) selector.addItem(name, kStockListChoice);
    selector.insertSeparator(selector.count());
    selector.addItem(StockListCommandText(kImportChoice), kImportChoice);
    selector.addItem(StockListCommandText(kNewListChoice), kNewListChoice);
    // Renaming and deleting need a list to act on, so they are not offered without one.
    if (!stockLists.isEmpty()) {
        selector.addItem(StockListCommandText(kRenameChoice), kRenameChoice);
        selector.addItem(StockListCommandText(kDeleteChoice), kDeleteChoice);
    }
    // findText gives -1 for a name that is no longer offered; the box then falls back to row 0,
    // the first series. Only the display changes, not the position's shownChoice.
    selector.setCurrentIndex(std::max(0, selector.findText(shown, Qt::MatchExactly)));
    WidenPopupToFit(selector);
}

// Calls `visit` with every value item of `position`'s tree and its value in ohms.
template <typename Visit> void ForEachValueItem(const ResistorPosition& position, Visit&& visit)
{
    const CheckTreeCombo& tree = *position.values;
    for (QTreeWidgetItemIterator it(tree.DropDownTree(), QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        const int32_t index = tree.GetItemData(*it);
        // The iterator yields items without children, and a header whose group is empty is one of
        // those. Its -1 must not reach the table as an index.
        if (index != kHeaderItemData) visit(*it, (*position.table)[index].value);
    }
}
}  // namespace

bool ResistorPosition::TiedToR1() const
{
    // R1 has no such box, so the null test makes it never tied.
    return sameAsR1 && sameAsR1->isChecked();
}

ResistorPositions::ResistorPositions(const MainDialogUi& ui)
    : positions_{{{ui.series[0], ui.values[0], nullptr, nullptr, QString()},
                  {ui.series[1], ui.values[1], ui.sameAsR1ForR2, nullptr, QString()},
                  {ui.series[2], ui.values[2], ui.sameAsR1ForR3, nullptr, QString()}}}
{
}

void ResistorPositions::ShowSeries(int position, SeriesKind series)
{
    std::shared_ptr<const ValueTable> table = SeriesTable(series);
    // The groups must be built before the table is moved away in the next statement. Only the
    // indices of this series get items, whereas ShowStockList takes all of the table's.
    const std::vector<ValueGroup> groups = DecadeGroups(*table, SeriesIndices(series));
    FillValueTree(position, std::move(table), groups, QString::number(static_cast<int>(series)));
}

void ResistorPositions::ShowStockList(int position, std::shared_ptr<const ValueTable> table, const QString& choice)
{
    const std::vector<ValueGroup> groups = DecadeGroups(*table, AllIndices(*table));
    FillValueTree(position, std::move(table), groups, choice);
}

// Replaces a position's tree, table and choice in one go. Earlier ticks are lost: every value ends
// up ticked, and a caller that wants otherwise has to call Untick afterwards. The indices in the
// groups must refer to the table passed with them.
void ResistorPositions::FillValueTree(int position, std::shared_ptr<const ValueTable> table,
                                      const std::vector<ValueGroup>& groups, const QString& choice)
{
    ResistorPosition& shown = positions_[static_cast<size_t>(position)];
    CheckTreeCombo& tree = *shown.values;
    {
        // One change for the boxes that show R1's ticks, not one for each item (ShowTies).
        const QSignalBlocker quietWhileFilling(tree);
        tree.RemoveAllItems();
        for (const ValueGroup& group : groups) {
            const CheckTreeCombo::Item header = tree.AddItem(group.header);
            // Real indices start at 0, so -1 cannot be mistaken for a value.
            tree.SetItemData(header, kHeaderItemData);
            for (int index : group.indices) {
                const CheckTreeCombo::Item value = tree.AddItem(ValuePath(group.header, *table, index));
                tree.SetItemData(value, index);
                MakeChecked(tree, value);
            }
            MakeChecked(tree, header);
        }
    }
    // Until this line the new items' indices stand beside the old table. The blocked signals above
    // keep the tree's listeners from reading that mixture during the fill.
    shown.table = std::move(table);
    shown.shownChoice = choice;
    // Stands in for the change signals held back during the fill, and is needed for each position:
    // R2 and R3 may be displaying what R1 has just been given.
    ShowTies();
}

// Changes only the remembered names; trees, tables and ticks stay valid. The boxes list the old
// name until OfferStockLists fills them again, which then finds the entry by the new name.
void ResistorPositions::RenameChoice(const QString& from, const QString& to)
{
    for (ResistorPosition& position : positions_)
        if (position.shownChoice == from) position.shownChoice = to;
}

void ResistorPositions::OfferStockLists(const QStringList& stockLists)
{
    for (const ResistorPosition& position : positions_)
        FillSeriesBox(*position.series, stockLists, position.shownChoice);
    // FillSeriesBox selected each position's own choice, so the tied boxes have to be turned back
    // to R1's.
    ShowTies();
}

void ResistorPositions::FollowTie(int position)
{
    const ResistorPosition& tied = positions_[static_cast<size_t>(position)];
    const bool own = !tied.TiedToR1();
    // A tied position is only disabled. Its tree, ticks and shownChoice stay untouched, so they
    // are there again when the tie is released.
    tied.series->setEnabled(own);
    tied.values->setEnabled(own);
    ShowTies();
}

void ResistorPositions::ShowTies()
{
    const ResistorPosition& r1 = positions_[0];
    for (size_t position = 1; position < positions_.size(); ++position) {
        const ResistorPosition& shown = positions_[position];
        const bool tied = shown.TiedToR1();
        QComboBox& selector = *shown.series;
        // With R1 on a stock list "Bench" and R2 on 24, a tied R2 box displays "Bench" while R2's
        // shownChoice remains "24"; once untied, the box goes back to 24.
        selector.setCurrentIndex(
            std::max(0, selector.findText(tied ? r1.shownChoice : shown.shownChoice, Qt::MatchExactly)));
        // Takes R1's text as it is at this moment, so ShowTies has to run again whenever R1's
        // ticks change.
        shown.values->SetShownText(tied ? r1.values->DisplayText() : QString());
    }
}

void ResistorPositions::ShowChoiceInTip(int position) const
{
    QComboBox& selector = *positions_[static_cast<size_t>(position)].series;
    const int choice = selector.currentData().toInt();
    // Reads the box and not shownChoice, so the tip of a tied position names R1's choice, in
    // agreement with what the box displays.
    const QString shown = choice > 0 ? QStringLiteral("Series E%1").arg(choice)
                                     : QStringLiteral("Stock list \u201c%1\u201d").arg(selector.currentText());
    selector.setToolTip(shown
                        + QStringLiteral("\nOpen the list for the other series and to import, type in, rename or "
                                         "delete stock lists of your own."));
}

// Gives the position's own ticks even while it is tied; a caller that wants the tie honoured tests
// TiedToR1 and takes R1's values instead. Empty when nothing is ticked.
PositionValues ResistorPositions::CheckedValues(int position) const
{
    const ResistorPosition& shown = positions_[static_cast<size_t>(position)];
    const CheckTreeCombo& tree = *shown.values;
    const ValueTable& table = *shown.table;
    PositionValues values;
    for (CheckTreeCombo::Item item = tree.GetFirstCheckedItem(); item; item = tree.GetNextCheckedItem(item)) {
        const int32_t index = tree.GetItemData(item);
        // A ticked header is passed over, as its values are ticked items themselves. An item with
        // data 3 yields the value and the tolerance at index 3 of this position's table.
        if (index != kHeaderItemData) values.push_back({table[index].value, table.Tolerance(index)});
    }
    return values;
}

std::vector<double> ResistorPositions::UntickedOhms(int position) const
{
    const ResistorPosition& shown = positions_[static_cast<size_t>(position)];
    std::vector<double> unticked;
    ForEachValueItem(shown, [&](QTreeWidgetItem* item, double ohms) {
        // Items whose tick is not plainly Checked count as unticked, the complement that
        // SaveMainSession stores.
        if (shown.values->GetCheck(item) != Qt::Checked) unticked.push_back(ohms);
    });
    return unticked;
}

void ResistorPositions::Untick(int position, const std::function<bool(double ohms)>& untick)
{
    const ResistorPosition& shown = positions_[static_cast<size_t>(position)];
    ForEachValueItem(shown, [&](QTreeWidgetItem* item, double ohms) {
        // Items the predicate declines keep their state, ticked or not. Unlike the fill, this
        // leaves the tree's signals on.
        if (untick(ohms)) shown.values->SetCheck(item, CheckAction::Uncheck);
    });
}

}  // namespace zorvik
