/*
 * Paints a closed combo box and runs the pop-up tree behind it, keeping the ticks of parents and
 * children in step. A tick made by the user arrives as the tree's itemChanged in OnItemChanged,
 * one made by code through SetCheck; both end in ApplyState, which writes down the subtree and
 * then up the ancestors. Those writes raise itemChanged again, so code here that alters items
 * holds changingItems_ meanwhile. Opening and closing go through ShowDropDown and CloseDropDown,
 * with droppedDown_ making sure that one opening is closed once.
 */
#include "controls/CheckTreeCombo.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtMath>

#include <algorithm>

#include "controls/CheckTreeDropDown.h"
#include "controls/CheckTreeItems.h"

namespace zorvik {

namespace {
constexpr int kItemDataRole = Qt::UserRole;
constexpr int kDefaultDropDownRows = 16;
}  // namespace

CheckTreeCombo::CheckTreeCombo(QWidget* parent)
    : QWidget(parent)
    , dropDown_(new CheckTreeDropDown(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the box when the mouse enters or leaves, so the style can show its hover
    // look.
    setAttribute(Qt::WA_Hover);
    QTreeWidget* tree = dropDown_->Tree();
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // A null current item sends no signal, but the repaint below still runs, since without
        // check boxes the closed box shows the current item's text.
        if (current) emit currentItemChanged();
        if (!checkBoxes_) update();
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        emit doubleClicked();
        CloseDropDown(true);
    });
    connect(tree, &QTreeWidget::itemChanged, this, &CheckTreeCombo::OnItemChanged);
    connect(dropDown_, &CheckTreeDropDown::acceptRequested, this, [this] { CloseDropDown(true); });
    connect(dropDown_, &CheckTreeDropDown::cancelRequested, this, [this] { CloseDropDown(false); });
    // A click outside is known here just by the window disappearing, so it counts as closing
    // without accepting.
    connect(dropDown_, &CheckTreeDropDown::hidden, this, [this] { CloseDropDown(false); });
}

CheckTreeCombo::~CheckTreeCombo()
{
    // The tree's and the drop-down's signals, sent while the children are torn down, must not
    // reach a half-destroyed combo.
    dropDown_->Tree()->disconnect(this);
    dropDown_->disconnect(this);
}

void CheckTreeCombo::EnableCheckBoxes()
{
    // A second call must not reach the loop, which would wipe the ticks made since the first.
    if (checkBoxes_) return;
    checkBoxes_ = true;
    // checkBoxes_ is already true, so without the guard OnItemChanged would take each new box for
    // a user's tick and emit checkChanged.
    QScopedValueRollback guard(changingItems_, true);
    for (QTreeWidgetItemIterator it(dropDown_->Tree()); *it; ++it) {
        (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable);
        (*it)->setCheckState(0, Qt::Unchecked);
    }
    update();
}

void CheckTreeCombo::SetDroppedDownSize(QSize droppedDown)
{
    // Uses the box height at the time of the call. With a box 24 high, a template height of 200
    // leaves 176 for the drop-down; a height of 30 would leave 6, so it is raised to 24.
    const int closedHeight = height();
    dropDownSize_ = QSize(droppedDown.width(), std::max(droppedDown.height() - closedHeight, closedHeight));
}

void CheckTreeCombo::RemoveAllItems()
{
    QScopedValueRollback guard(changingItems_, true);
    // This deletes the items, so handles given out earlier must not be used afterwards.
    dropDown_->Tree()->clear();
    update();
}

CheckTreeCombo::Item CheckTreeCombo::AddItem(const QString& path)
{
    if (path.isEmpty()) return nullptr;
    QScopedValueRollback guard(changingItems_, true);
    QTreeWidget* tree = dropDown_->Tree();
    QTreeWidgetItem* item = nullptr;
    bool created = false;
    // Each level found or made becomes the parent of the next: with "a" present, "a/b/c" finds a,
    // appends b to it and c to b, and returns c. Empty levels are kept, so "a//b" has a middle
    // level with empty text.
    for (const QString& text : path.split(QLatin1Char('/'))) {
        QTreeWidgetItem* parent = item;
        item = CheckTreeItems::FindChild(tree, parent, text);
        if (item) continue;
        item = NewItem(text);
        if (parent) {
            parent->addChild(item);
        } else {
            tree->addTopLevelItem(item);
        }
        // Ancestors need recomputing just when something was added; a ticked parent whose children
        // were all ticked becomes partly checked.
        created = true;
    }
    // A new unchecked child changes what its ancestors show.
    if (created && checkBoxes_) CheckTreeItems::UpdateFromChildren(item->parent());
    update();
    return item;
}

QTreeWidgetItem* CheckTreeCombo::NewItem(const QString& text) const
{
    // The item belongs to no tree yet, so setting its flags and state sends no signal. The caller
    // must attach it, which hands over ownership.
    auto* item = new QTreeWidgetItem(QStringList{text});
    if (checkBoxes_) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A box is drawn only for an item that has a check state; the flag alone does not show
        // one.
        item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return item;
}

bool CheckTreeCombo::SetItemData(Item item, std::int32_t data)
{
    if (!item) return false;
    // Storing data raises itemChanged just as a tick does, and must not be taken for one.
    QScopedValueRollback guard(changingItems_, true);
    item->setData(0, kItemDataRole, data);
    return true;
}

std::int32_t CheckTreeCombo::GetItemData(Item item) const
{
    return item ? item->data(0, kItemDataRole).toInt() : 0;
}

bool CheckTreeCombo::SetCheck(Item item, CheckAction action)
{
    if (!item || item->treeWidget() != dropDown_->Tree() || !checkBoxes_) return false;
    const Qt::CheckState current = item->checkState(0);
    switch (action) {
    case CheckAction::Check: ApplyState(item, Qt::Checked); break;
    case CheckAction::Uncheck: ApplyState(item, Qt::Unchecked); break;
    case CheckAction::Toggle: ApplyState(item, current == Qt::Checked ? Qt::Unchecked : Qt::Checked); break;
    // A checked or unchecked item writes its state to its descendants again; a partly checked one
    // is recomputed from its children.
    case CheckAction::Refresh: ApplyState(item, current); break;
    }
    // Sent even when the item already had the requested state.
    if (action != CheckAction::Refresh) emit checkChanged();
    return true;
}

void CheckTreeCombo::ApplyState(QTreeWidgetItem* item, Qt::CheckState state)
{
    QScopedValueRollback guard(changingItems_, true);
    // Partly checked comes from Refresh alone. It cannot be handed down, as it does not say which
    // children are ticked.
    if (state == Qt::PartiallyChecked) {
        CheckTreeItems::UpdateFromChildren(item);
    } else {
        // The subtree goes first because the ancestors are computed from it: with x ticked and y
        // not, ticking y must be stored before their parent can turn from partly checked to
        // checked.
        CheckTreeItems::SetSubtreeState(item, state);
        CheckTreeItems::UpdateFromChildren(item->parent());
    }
    update();
}

void CheckTreeCombo::OnItemChanged(QTreeWidgetItem* item)
{
    // The item delegate has already flipped the box the user clicked or hit with space;
    // the rest of the tree follows from its new state.
    if (changingItems_ || !checkBoxes_) return;
    // The delegate turns a partly checked box into a checked one, so clicking such a parent ticks
    // its whole subtree, as Toggle does.
    ApplyState(item, item->checkState(0) == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    emit checkChanged();
}

Qt::CheckState CheckTreeCombo::GetCheck(Item item) const
{
    return item && checkBoxes_ ? item->checkState(0) : Qt::Unchecked;
}

CheckTreeCombo::Item CheckTreeCombo::GetFirstCheckedItem() const
{
    QTreeWidgetItem* first = dropDown_->Tree()->topLevelItem(0);
    // GetNextCheckedItem starts after its argument, so the first item is tested here. An empty
    // tree gives null.
    if (!first || first->checkState(0) == Qt::Checked) return first;
    return GetNextCheckedItem(first);
}

CheckTreeCombo::Item CheckTreeCombo::GetNextCheckedItem(Item item) const
{
    if (!item) return nullptr;
    // Steps before testing, so the item passed in is not returned again. For a partly checked A
    // with x ticked and y not, followed by a ticked B, the walk gives x, B, null.
    do {
        item = CheckTreeItems::NextInTreeOrder(item);
    } while (item && item->checkState(0) != Qt::Checked);
    return item;
}

QString CheckTreeCombo::GetItemPath(Item item) const
{
    return CheckTreeItems::PathOf(item);
}

QString CheckTreeCombo::GetSelectionPath() const
{
    return CheckTreeItems::PathOf(GetSelectedItem());
}

CheckTreeCombo::Item CheckTreeCombo::GetSelectedItem() const
{
    return dropDown_->Tree()->currentItem();
}

QTreeWidget* CheckTreeCombo::DropDownTree() const
{
    return dropDown_->Tree();
}

void CheckTreeCombo::ShowDropDown()
{
    if (droppedDown_ || !isEnabled() || !isVisible()) return;
    // Sent before anything is measured, so items a handler adds now still count for the size
    // below.
    emit dropDownOpened();
    QTreeWidget* tree = dropDown_->Tree();
    QSize size = dropDownSize_;
    if (!size.isValid()) {
        // The taller of text and icon plus 4 pixels: 16 and 16 give rows of 20 and a drop-down 320
        // high.
        const int rowHeight = std::max(tree->fontMetrics().height(), tree->iconSize().height()) + 4;
        size = QSize(width(), kDefaultDropDownRows * rowHeight);
    }
    // Wide enough for the longest text shown, so that nothing hides behind a sideways scroll.
    const QAbstractItemView* view = tree;  // QTreeView makes this public function protected
    const int contentWidth = view->sizeHintForColumn(0) + tree->verticalScrollBar()->sizeHint().width()
        + 2 * (tree->frameWidth() + dropDown_->frameWidth());
    // With 150 asked for, a box of 180 and contents of 240, the window becomes 240 wide.
    size.setWidth(std::max({size.width(), width(), contentWidth}));
    // Set before the window shows, since CloseDropDown ignores any request while this is false.
    droppedDown_ = true;
    dropDown_->PopUp(size);
    if (QTreeWidgetItem* current = tree->currentItem())
        tree->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    update();
}

void CheckTreeCombo::CloseDropDown(bool accept)
{
    if (!droppedDown_) return;
    // Cleared first because hide() below raises hidden, which calls this method again; that inner
    // call must stop at the test above, or closedWithoutAccepting would follow accepted.
    droppedDown_ = false;
    if (accept)
        emit accepted();
    else
        emit closedWithoutAccepting();
    dropDown_->hide();
    update();
    emit dropDownDeactivated();
}

void CheckTreeCombo::SetShownText(const QString& text)
{
    shownText_ = text;
    update();
}

QString CheckTreeCombo::DisplayText() const
{
    if (!shownText_.isEmpty()) return shownText_;
    if (!checkBoxes_) {
        const QTreeWidgetItem* current = GetSelectedItem();
        return current ? current->text(0) : QString();
    }
    int values = 0;
    int ticked = 0;
    // Visits just the items without children. Parents merely sum up their children and would be
    // counted twice over.
    for (QTreeWidgetItemIterator it(dropDown_->Tree(), QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        ++values;
        if ((*it)->checkState(0) == Qt::Checked) ++ticked;
    }
    // Must come before the next test, where 0 of 0 would read as "All 0".
    if (values == 0) return {};
    if (ticked == values) return tr("All %1").arg(values);
    if (ticked == 0) return tr("None");
    return tr("%1 of %2").arg(ticked).arg(values);
}

QStyleOptionComboBox CheckTreeCombo::StyleOption() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = false;
    option.frame = true;
    option.currentText = DisplayText();
    if (droppedDown_) option.state |= QStyle::State_On;
    return option;
}

// The width comes from a fixed sample, not the current text, so ticking items does not make the
// layout move. For the height, a font 15.2 high gives 16 + 2 = 18, and one 11 high gives 14 + 2 =
// 16.
QSize CheckTreeCombo::sizeHint() const
{
    const QStyleOptionComboBox option = StyleOption();
    // The content height QComboBox gives its text, so that the closed box stands exactly as high
    // as the series selectors beside it.
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("000 of 000")),
                     std::max(qCeil(QFontMetricsF(font()).height()), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

QSize CheckTreeCombo::minimumSizeHint() const
{
    return sizeHint();
}

void CheckTreeCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QStyleOptionComboBox option = StyleOption();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CheckTreeCombo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ShowDropDown();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void CheckTreeCombo::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    const int key = event->key();
    // While the drop-down is open the tree has the focus and these keys go there, so here they
    // need only open it.
    if (key == Qt::Key_F4 || key == Qt::Key_Space || (alt && (key == Qt::Key_Down || key == Qt::Key_Up))) {
        ShowDropDown();
        return;
    }
    // QWidget leaves the key unhandled, so it travels on to the parent, where Enter can still
    // press a dialog's default button.
    QWidget::keyPressEvent(event);
}

void CheckTreeCombo::changeEvent(QEvent* event)
{
    // The event also comes when the box is enabled again, hence the second test.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) CloseDropDown(false);
    QWidget::changeEvent(event);
}

void CheckTreeCombo::hideEvent(QHideEvent* event)
{
    // The drop-down is a window of its own and does not vanish with the combo.
    CloseDropDown(false);
    QWidget::hideEvent(event);
}

}  // namespace zorvik
